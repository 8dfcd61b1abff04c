<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context><name>SelectorLanguageDlg</name><message><source>Select Language</source><translation>Select Language</translation></message></context>
<context><name>SelectorLanguageDlg</name><message><source>Language</source><translation>Language</translation></message></context>
<context><name>MultiSelectComboBox</name><message><source>Search..</source><translation>Search..</translation></message></context>
<context><name>ConfigDialog</name><message><source>General</source><translation>General</translation></message></context>
<context><name>ConfigDialog</name><message><source>Process</source><translation>Process</translation></message></context>
<context><name>ConfigDialog</name><message><source>Tables</source><translation>Tables</translation></message></context>
<context><name>ConfigDialog</name><message><source>Editor</source><translation>Editor</translation></message></context>
<context><name>ConfigDialog</name><message><source>Graphs</source><translation>Graphs</translation></message></context>
<context><name>ConfigDialog</name><message><source>Advanced</source><translation>Advanced</translation></message></context>
<context><name>ConfigDialog</name><message><source>Vorx Preferences</source><translation>Vorx Preferences</translation></message></context>
<context><name>ConfigDialog</name><message><source>Language changed!</source><translation>Language changed!</translation></message></context>
<context><name>ConfigDialog</name><message><source>Closing preferences</source><translation>Closing preferences</translation></message></context>
<context><name>ConfigDialog</name><message><source>Closed preferences</source><translation>Closed preferences</translation></message></context>
<context><name>GeneralPage</name><message><source>Start</source><translation>Start</translation></message></context>
<context><name>GeneralPage</name><message><source>Changing language to </source><translation>Changing language to </translation></message></context>
<context><name>ProcessPage</name><message><source>Decimals:</source><translation>Decimals:</translation></message></context>
<context><name>TablesPage</name><message><source>Separator:</source><translation>Separator:</translation></message></context>
<context><name>EditorPage</name><message><source>Show Gutter</source><translation>Show Gutter</translation></message></context>
<context><name>GraphsPage</name><message><source>Show Automatic</source><translation>Show Automatic</translation></message></context>
<context><name>AdvancedPage</name><message><source>Default Size</source><translation>Default Size</translation></message></context>
<context><name>TfrmProject</name><message><source>The selected project file does not exist.</source><translation>The selected project file does not exist.</translation></message></context>
<context><name>TfrmProject</name><message><source>The selected file is an empty json file.</source><translation>The selected file is an empty json file.</translation></message></context>
<context><name>TfrmProject</name><message><source>The selected file is not defined as project.</source><translation>The selected file is not defined as project.</translation></message></context>
<context><name>TfrmProject</name><message><source>The file structure is wrong and it does not define a project.</source><translation>The file structure is wrong and it does not define a project.</translation></message></context>
<context><name>TfrmProject</name><message><source>Please, verify the json file structure.</source><translation>Please, verify the json file structure.</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Save file</source><translation>Save file</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Files (*.dicx)</source><translation>Files (*.dicx)</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Files (*.vxdb)</source><translation>Files (*.vxdb)</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Only a dictionary opened from a .dicx file can be saved as .dicx.</source><translation>Only a dictionary opened from a .dicx file can be saved as .dicx.</translation></message></context>
<context><name>DictionaryUtil</name><message><source>The dictionary file [%1] cannot be read.</source><translation>The dictionary file [%1] cannot be read.</translation></message></context>
<context><name>XmlDicxDictionary</name><message><source>Error by opening the dictionary file</source><translation>Error by opening the dictionary file</translation></message></context>
<context><name>XmlDicxDictionary</name><message><source>Error opening dictionary [%1]</source><translation>Error opening dictionary [%1]</translation></message></context>
<context><name>XmlDicxDictionary</name><message><source>The files relocation for *.dicx files is not yet supported in VorX</source><translation>The files relocation for *.dicx files is not yet supported in VorX</translation></message></context>
<context><name>XmlDicxFileItem</name><message><source>File [%2] not found</source><translation>File [%2] not found</translation></message></context>
<context><name>XmlDicxFileItem</name><message><source>Do you want to located?</source><translation>Do you want to located?</translation></message></context>
<context><name>XmlDicxFileItem</name><message><source>Confirm</source><translation>Confirm</translation></message></context>
<context><name>MainWindow</name><message><source>MainWindow</source><translation>MainWindow</translation></message></context>
<context><name>MainWindow</name><message><source> Home </source><translation> Home </translation></message></context>
<context><name>MainWindow</name><message><source> Project </source><translation> Project </translation></message></context>
<context><name>MainWindow</name><message><source>  Dictionary  </source><translation>  Dictionary  </translation></message></context>
<context><name>MainWindow</name><message><source> File </source><translation> File </translation></message></context>
<context><name>MainWindow</name><message><source>   Basic Statistics   </source><translation>   Basic Statistics   </translation></message></context>
<context><name>MainWindow</name><message><source>   Easy Indicators   </source><translation>   Easy Indicators   </translation></message></context>
<context><name>MainWindow</name><message><source>Window</source><translation>Window</translation></message></context>
<context><name>MainWindow</name><message><source>Help</source><translation>Help</translation></message></context>
<context><name>MainWindow</name><message><source> Window </source><translation> Window </translation></message></context>
<context><name>MainWindow</name><message><source> Help </source><translation> Help </translation></message></context>
</TS>
