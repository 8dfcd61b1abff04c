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
<context><name>VortabxSelectorFile</name><message><source>VorX File Selection</source><translation>VorX File Selection</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>Filename field must not be blank in order to save a file</source><translation>Filename field must not be blank in order to save a file</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>The File Name field must contain a file</source><translation>The File Name field must contain a file</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>Filename field must not be blank in order to be preview</source><translation>Filename field must not be blank in order to be preview</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>The file is corrupt and can not be read</source><translation>The file is corrupt and can not be read</translation></message></context>
<context><name>MainWindow</name><message><source>The project file does not exists in the selected path</source><translation>The project file does not exists in the selected path</translation></message></context>
<context><name>MainWindow</name><message><source>The prjx project extension is supported in read-only mode, if you want to make changes you must save the project in the new JSON format.</source><translation>The prjx project extension is supported in read-only mode, if you want to make changes you must save the project in the new JSON format.</translation></message></context>
<context><name>FileToolBar</name><message><source>The selected file does not contain the typefile: %1</source><translation>The selected file does not contain the typefile: %1</translation></message></context>
<context><name>FileToolBar</name><message><source>The selected file %1 is not found.</source><translation>The selected file %1 is not found.</translation></message></context>
<context><name>DictionaryController</name><message><source>Dictionary has been modified. Save modifications?</source><translation>Dictionary has been modified. Save modifications?</translation></message></context>
<context><name>DictionaryController</name><message><source>Please, close all the windows from the application work area before exiting from the project</source><translation>Please, close all the windows from the application work area before exiting from the project</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Creating Table</source><translation>Creating Table</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Dicctionary Selection</source><translation>Dictionary Selection</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Execution Canceled</source><translation>Execution Canceled</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Execution Failed</source><translation>Execution Failed</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Execution Finished</source><translation>Execution Finished</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source><translation>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Processing</source><translation>Processing</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Run</source><translation>Run</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Table Created</source><translation>Table Created</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source><translation>&lt;b&gt;Select at least one dictionary&lt;/b&gt; </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source> [Unsaved]</source><translation> [Unsaved]</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>?</source><translation>?</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cancelar</source><translation>Cancel</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cannot open file %1:
%2.</source><translation>Cannot open file %1:
%2.</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cannot save file: </source><translation>Cannot save file: </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Clear error list</source><translation>Clear error list</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Compilando...</source><translation>Compiling...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Compile</source><translation>Compile</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Copy error list</source><translation>Copy error list</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>DEPRECATED</source><translation>DEPRECATED</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Do you want to save the changes to </source><translation>Do you want to save the changes to </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Document saved</source><translation>Document saved</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Error de formato</source><translation>Format error</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>&lt;b&gt;Aparentemente el formato del texto del error recibido desde el VorEngine no coincide con el formato definido inicialmente, por lo que no es posible navegar a la línea del código donde se produce el error&lt;/b&gt; </source><translation>&lt;b&gt;The text of the error received from the VorEngine does not seem to have the expected format, so it is not possible to go to the line of the code where the error occurs&lt;/b&gt; </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Language:</source><translation>Language:</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Open</source><translation>Open</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Output</source><translation>Output</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>SUGGESTION</source><translation>SUGGESTION</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Save As</source><translation>Save As</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Save</source><translation>Save</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>USE</source><translation>USE</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Unsaved changes</source><translation>Unsaved changes</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Untitled document</source><translation>Untitled document</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Vorx Command Set (*.spc)</source><translation>Vorx Command Set (*.spc)</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Warning</source><translation>Warning</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>All Files (*.*)</source><translation>All Files (*.*)</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Open Program </source><translation>Open Program </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>VorX Command Set (*.spc)</source><translation>VorX Command Set (*.spc)</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Auto Indent</source><translation>Auto Indent</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Compile the program</source><translation>Compile the program</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Copy</source><translation>Copy</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cut</source><translation>Cut</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Document printer</source><translation>Document printer</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Edit</source><translation>Edit</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Exit</source><translation>Exit</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>File</source><translation>File</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Find...</source><translation>Find...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Font...</source><translation>Font...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Format</source><translation>Format</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Go To...</source><translation>Go To...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Go to line</source><translation>Go to line</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>GoTo</source><translation>GoTo</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Language</source><translation>Language</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>New</source><translation>New</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Paste</source><translation>Paste</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Print...</source><translation>Print...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Printing</source><translation>Printing</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Redo</source><translation>Redo</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Replace...</source><translation>Replace...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Run Program</source><translation>Run Program</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Select All</source><translation>Select All</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Show the available commands syntax</source><translation>Show the available commands syntax</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Status Bar</source><translation>Status Bar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>SyntaxClue</source><translation>SyntaxClue</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Time/Date</source><translation>Time/Date</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Tool Bar</source><translation>Tool Bar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Undo</source><translation>Undo</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>View</source><translation>View</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Word Wrap</source><translation>Word Wrap</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>The typed code is incomplete to show a %1 assistant window</source><translation>The typed code is incomplete to show a %1 assistant window</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Cancel</source><translation>Cancel</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Compiling...</source><translation>Compiling...</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Creating Table</source><translation>Creating Table</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Dicctionary Selection</source><translation>Dictionary Selection</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Execution Canceled</source><translation>Execution Canceled</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Execution Failed</source><translation>Execution Failed</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Execution Finished</source><translation>Execution Finished</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source><translation>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Processing</source><translation>Processing</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Run</source><translation>Run</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Table Created</source><translation>Table Created</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source><translation>&lt;b&gt;Select at least one dictionary&lt;/b&gt; </translation></message></context>
<context><name>ProcessExecuter</name><message><source>Cancel</source><translation>Cancel</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Compiling...</source><translation>Compiling...</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Creating Table</source><translation>Creating Table</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Dicctionary Selection</source><translation>Dictionary Selection</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Execution Canceled</source><translation>Execution Canceled</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Execution Failed</source><translation>Execution Failed</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Execution Finished</source><translation>Execution Finished</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Processing</source><translation>Processing</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Table Created</source><translation>Table Created</translation></message></context>
<context><name>ProcessExecuter</name><message><source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source><translation>&lt;b&gt;Select at least one dictionary&lt;/b&gt; </translation></message></context>
<context><name>ProcessExecuter</name><message><source>Compilation by block successful, no errors or warnings found</source><translation>Compilation by block successful, no errors or warnings found</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Compilation successful, no errors or warnings found</source><translation>Compilation successful, no errors or warnings found</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Error</source><translation>Error</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Program code is empty</source><translation>Program code is empty</translation></message></context>
<context><name>ProcessExecuter</name><message><source>The executing program is empty</source><translation>The executing program is empty</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Form</source><translation>Form</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Label</source><translation>Label</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Code Variable</source><translation>Code Variable</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Geo Code Size</source><translation>Geo Code Size</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Is Selectable</source><translation>Is Selectable</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Label Variable</source><translation>Label Variable</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Weight Variable</source><translation>Weight Variable</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Total Count</source><translation>Total Count</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Is Virtual</source><translation>Is Virtual</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Pointer File</source><translation>Pointer File</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Found on Disk</source><translation>Found on Disk</translation></message></context>
<context><name>WdEntityProperties</name><message><source>General</source><translation>General</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Documentation</source><translation>Documentation</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Alias</source><translation>Alias</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Tag</source><translation>Tag</translation></message></context>
<context><name>WdEntityProperties</name><message><source>SensitiveEntity</source><translation>SensitiveEntity</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Form</source><translation>Form</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Variable Label</source><translation>Variable Label</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Alias</source><translation>Alias</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Group</source><translation>Group</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Tag</source><translation>Tag</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Hidden</source><translation>Hidden</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Variable Categories</source><translation>Variable Categories</translation></message></context>
<context><name>WdVariableProperties</name><message><source>General</source><translation>General</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Documentation</source><translation>Documentation</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Sensitive Variable</source><translation>Sensitive Variable</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Range</source><translation>Range</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Type</source><translation>Type</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Min</source><translation>Min</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Max</source><translation>Max</translation></message></context>
<context><name>WdVariableProperties</name><message><source>No applicable</source><translation>No applicable</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Missing value</source><translation>Missing value</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Vortab native file format</source><translation>Vortab native file format</translation></message></context>
<context><name>WdVariableProperties</name><message><source>File Name</source><translation>File Name</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Found on Disk</source><translation>Found on Disk</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Technical Spec.</source><translation>Technical Spec.</translation></message></context>
<context><name>TfrmProperties</name><message><source>Entity Properties</source><translation>Entity Properties</translation></message></context>
<context><name>TfrmProperties</name><message><source>Variable Properties</source><translation>Variable Properties</translation></message></context>
<context><name>TfrmProperties</name><message><source>Add a new row in the category table</source><translation>Add a new row in the category table</translation></message></context>
<context><name>TfrmProperties</name><message><source>Copy the category table of the variable</source><translation>Copy the category table of the variable</translation></message></context>
<context><name>TfrmProperties</name><message><source>Paste the category table copied from another variable into the current one.</source><translation>Paste the category table copied from another variable into the current one.</translation></message></context>
<context><name>TfrmProperties</name><message><source>Remove the active row form the category table</source><translation>Remove the active row form the category table</translation></message></context>
<context><name>TfrmProperties</name><message><source>Clear all information in the category table</source><translation>Clear all information in the category table</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Variables</source><translation>Variables</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Loading...</source><translation>Loading...</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Dictionary Loaded</source><translation>Dictionary Loaded</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Invalid Dictionary</source><translation>Invalid Dictionary</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Error validating Dictionary:</source><translation>Error validating Dictionary:</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Dictionary has been modified. Save modifications?</source><translation>Dictionary has been modified. Save modifications?</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Confirm</source><translation>Confirm</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Please, close all the windows from the application work area before exiting from the project</source><translation>Please, close all the windows from the application work area before exiting from the project</translation></message></context>
<context><name>TfrmDictionary</name><message><source>The dictionary could not be written to [%1].</source><translation>The dictionary could not be written to [%1].</translation></message></context>
</TS>
