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
<context><name>BasisAssistantWindow</name><message><source>Main Window</source><translation>Main Window</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Tool Bar</source><translation>Tool Bar</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Save</source><translation>Save</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Accept the changes end return to the Command Editor</source><translation>Accept the changes end return to the Command Editor</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Cancel</source><translation>Cancel</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Cancel the changes and return to the Command Editor</source><translation>Cancel the changes and return to the Command Editor</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Help</source><translation>Help</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>By Steps</source><translation>By Steps</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Activate step by step</source><translation>Activate step by step</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>There is no open dictionary</source><translation>There is no open dictionary</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Entity</source><translation>Entity</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Choose new variable entity</source><translation>Choose new variable entity</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Name</source><translation>Name</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>New variable name</source><translation>New variable name</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Type</source><translation>Type</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Choose new variable type</source><translation>Choose new variable type</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>As</source><translation>As</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Define scheme</source><translation>Define scheme</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Define</source><translation>Define</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Weight</source><translation>Weight</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Set weight</source><translation>Set weight</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Build a weight expression</source><translation>Build a weight expression</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Clear the weight expression</source><translation>Clear the weight expression</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Write the weight expression or use the button to build one</source><translation>Write the weight expression or use the button to build one</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Invalid variable name [ %1 ]</source><translation>Invalid variable name [ %1 ]</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source> in the [WEIGHT] expression
</source><translation> in the [WEIGHT] expression
</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>It is expected a variable from entities over [ %1 ]</source><translation>It is expected a variable from entities over [ %1 ]</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>The variable does not be found</source><translation>The variable does not be found</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>It is not possible to use variables type String as weight</source><translation>It is not possible to use variables type String as weight</translation></message></context>
<context><name>AdvancedTab</name><message><source>Like variable</source><translation>Like variable</translation></message></context>
<context><name>AdvancedTab</name><message><source>Default value</source><translation>Default value</translation></message></context>
<context><name>AdvancedTab</name><message><source>Assign Missing</source><translation>Assign Missing</translation></message></context>
<context><name>AdvancedTab</name><message><source>Assign Not Applicable</source><translation>Assign Not Applicable</translation></message></context>
<context><name>AdvancedTab</name><message><source>Sensitive</source><translation>Sensitive</translation></message></context>
<context><name>AdvancedTab</name><message><source>Sensitive limit</source><translation>Sensitive limit</translation></message></context>
<context><name>DocumentationTab</name><message><source>Label</source><translation>Label</translation></message></context>
<context><name>DocumentationTab</name><message><source>Code</source><translation>Code</translation></message></context>
<context><name>DocumentationTab</name><message><source>Documentation</source><translation>Documentation</translation></message></context>
<context><name>DocumentationTab</name><message><source>Delete the selected element from the list</source><translation>Delete the selected element from the list</translation></message></context>
<context><name>DocumentationTab</name><message><source>Clear all elements in the list</source><translation>Clear all elements in the list</translation></message></context>
<context><name>DocumentationTab</name><message><source>The text [ %1 ] cannot be written in the command</source><translation>The text [ %1 ] cannot be written in the command</translation></message></context>
<context><name>ExpressionTab</name><message><source>Build a filter expression</source><translation>Build a filter expression</translation></message></context>
<context><name>ExpressionTab</name><message><source>Delete the filter condition</source><translation>Delete the filter condition</translation></message></context>
<context><name>FilterTab</name><message><source>Filter</source><translation>Filter</translation></message></context>
<context><name>FilterTab</name><message><source>Write the filter expression or use the button to build one</source><translation>Write the filter expression or use the button to build one</translation></message></context>
<context><name>FilterTab</name><message><source>Choose one of the available filters in the list</source><translation>Choose one of the available filters in the list</translation></message></context>
<context><name>CountTab</name><message><source>Entity to be Counted</source><translation>Entity to be Counted</translation></message></context>
<context><name>CountTab</name><message><source>Choose the entity to be Counted</source><translation>Choose the entity to be Counted</translation></message></context>
<context><name>NumberTab</name><message><source>Entity Starting Number</source><translation>Entity Starting Number</translation></message></context>
<context><name>RatioTab</name><message><source>Origen</source><translation>Origen</translation></message></context>
<context><name>RatioTab</name><message><source>Minimum</source><translation>Minimum</translation></message></context>
<context><name>RatioTab</name><message><source>Maximum</source><translation>Maximum</translation></message></context>
<context><name>RatioTab</name><message><source>Add a new range to the list</source><translation>Add a new range to the list</translation></message></context>
<context><name>RatioTab</name><message><source>Remove the selected range from the list</source><translation>Remove the selected range from the list</translation></message></context>
<context><name>RatioTab</name><message><source>Clear all ranges in the list</source><translation>Clear all ranges in the list</translation></message></context>
<context><name>RatioTab</name><message><source>Invalid variable name [ %1 ] in the </source><translation>Invalid variable name [ %1 ] in the </translation></message></context>
<context><name>RatioTab</name><message><source>Invalid entity [ %1 ] in the </source><translation>Invalid entity [ %1 ] in the </translation></message></context>
<context><name>RatioTab</name><message><source>expression</source><translation>expression</translation></message></context>
<context><name>RatioTab</name><message><source>No especifiaction was informed in the indicator range [%1]</source><translation>No especifiaction was informed in the indicator range [%1]</translation></message></context>
<context><name>RatioTab</name><message><source>Conversion error in indicator range [%1] [%2] %3</source><translation>Conversion error in indicator range [%1] [%2] %3</translation></message></context>
<context><name>RatioTab</name><message><source>Invalid MIN value in the RATIO ranges</source><translation>Invalid MIN value in the RATIO ranges</translation></message></context>
<context><name>RatioTab</name><message><source>Invalid MAX value in the RATIO ranges</source><translation>Invalid MAX value in the RATIO ranges</translation></message></context>
<context><name>RangeTab</name><message><source>Invalid MIN value in the ranges</source><translation>Invalid MIN value in the ranges</translation></message></context>
<context><name>RangeTab</name><message><source>Invalid MAX value in the ranges</source><translation>Invalid MAX value in the ranges</translation></message></context>
<context><name>FractionTab</name><message><source>Numerator</source><translation>Numerator</translation></message></context>
<context><name>FractionTab</name><message><source>Denominator</source><translation>Denominator</translation></message></context>
<context><name>IndicatorTab</name><message><source>Numerator</source><translation>Numerator</translation></message></context>
<context><name>IndicatorTab</name><message><source>Denominator</source><translation>Denominator</translation></message></context>
<context><name>IndicatorTab</name><message><source>Filter to select cases for the numerator</source><translation>Filter to select cases for the numerator</translation></message></context>
<context><name>IndicatorTab</name><message><source>Filter to select cases for the denominator</source><translation>Filter to select cases for the denominator</translation></message></context>
<context><name>IndicatorTab</name><message><source>Expression in the [ %1 ] has to be informed.</source><translation>Expression in the [ %1 ] has to be informed.</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>DEFINE Assistant_</source><translation>DEFINE Assistant_</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Range</source><translation>Range</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Define ranges</source><translation>Define ranges</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Save Panel</source><translation>Save Panel</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Show the save panel</source><translation>Show the save panel</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Define filter</source><translation>Define filter</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Show the advanced panel</source><translation>Show the advanced panel</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Show the documentation panel</source><translation>Show the documentation panel</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Variable must have a name</source><translation>Variable must have a name</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Invalid Entity</source><translation>Invalid Entity</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Entity to be processed in the [%1] panel is invalid</source><translation>Entity to be processed in the [%1] panel is invalid</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>No valid elements in the Range panel</source><translation>No valid elements in the Range panel</translation></message></context>
<context><name>SumTab</name><message><source>Variable to be Summed</source><translation>Variable to be Summed</translation></message></context>
<context><name>SumTab</name><message><source>Invalid variable name [ %1 ] in the </source><translation>Invalid variable name [ %1 ] in the </translation></message></context>
<context><name>SumTab</name><message><source>expression</source><translation>expression</translation></message></context>
<context><name>SumTab</name><message><source>Invalid variable name [ %1 ]</source><translation>Invalid variable name [ %1 ]</translation></message></context>
<context><name>SumTab</name><message><source>It is expected a variable from entities under [ %1 ]</source><translation>It is expected a variable from entities under [ %1 ]</translation></message></context>
<context><name>SumTab</name><message><source>The variable does not be found</source><translation>The variable does not be found</translation></message></context>
<context><name>SumTab</name><message><source>It is not possible to use variables type String</source><translation>It is not possible to use variables type String</translation></message></context>
<context><name>AverageTab</name><message><source>Expression to Calculate the Average</source><translation>Expression to Calculate the Average</translation></message></context>
<context><name>MaximumTab</name><message><source>Expression to Calculate the Maximum</source><translation>Expression to Calculate the Maximum</translation></message></context>
<context><name>MedianTab</name><message><source>Expression to Calculate the Median</source><translation>Expression to Calculate the Median</translation></message></context>
<context><name>MinimumTab</name><message><source>Expression to Calculate the Minimum</source><translation>Expression to Calculate the Minimum</translation></message></context>
<context><name>SampleTab</name><message><source>Random</source><translation>Random</translation></message></context>
<context><name>SampleTab</name><message><source>Systematic</source><translation>Systematic</translation></message></context>
<context><name>SampleTab</name><message><source>Sample Number</source><translation>Sample Number</translation></message></context>
<context><name>SampleTab</name><message><source>Sampling type (Random o Systematic)</source><translation>Sampling type (Random o Systematic)</translation></message></context>
<context><name>SampleTab</name><message><source>One of every X cases or random number between 1 to X</source><translation>One of every X cases or random number between 1 to X</translation></message></context>
<context><name>SampleTab</name><message><source>Sample field should be numeric</source><translation>Sample field should be numeric</translation></message></context>
<context><name>SampleTab</name><message><source>Sample Systematic needs a variable of type BOOL</source><translation>Sample Systematic needs a variable of type BOOL</translation></message></context>
<context><name>RecodeTab</name><message><source>Origen</source><translation>Origen</translation></message></context>
<context><name>RecodeTab</name><message><source>Variable to be recoded </source><translation>Variable to be recoded </translation></message></context>
<context><name>RecodeTab</name><message><source>Set ELSE value</source><translation>Set ELSE value</translation></message></context>
<context><name>RecodeTab</name><message><source>Code for the ELSE clause</source><translation>Code for the ELSE clause</translation></message></context>
<context><name>RecodeTab</name><message><source>From</source><translation>From</translation></message></context>
<context><name>RecodeTab</name><message><source>To</source><translation>To</translation></message></context>
<context><name>RecodeTab</name><message><source>Code</source><translation>Code</translation></message></context>
<context><name>RecodeTab</name><message><source>No complete recode intervals were specified</source><translation>No complete recode intervals were specified</translation></message></context>
<context><name>RecodeTab</name><message><source>Defined variable by a VORCODE statement should be of type INTEGER or BOOL</source><translation>Defined variable by a VORCODE statement should be of type INTEGER or BOOL</translation></message></context>
<context><name>RecodeTab</name><message><source>Invalid From value in the RECODE ranges</source><translation>Invalid From value in the RECODE ranges</translation></message></context>
<context><name>RecodeTab</name><message><source>Invalid To value in the RECODE ranges</source><translation>Invalid To value in the RECODE ranges</translation></message></context>
<context><name>RecodeTab</name><message><source>Invalid Code clause in the RECODE ranges</source><translation>Invalid Code clause in the RECODE ranges</translation></message></context>
<context><name>SwitchTab</name><message><source>Case</source><translation>Case</translation></message></context>
<context><name>SwitchTab</name><message><source>Assign</source><translation>Assign</translation></message></context>
<context><name>SwitchTab</name><message><source>Build a switch expression</source><translation>Build a switch expression</translation></message></context>
<context><name>SwitchTab</name><message><source>Code for ELSE value</source><translation>Code for ELSE value</translation></message></context>
<context><name>SwitchTab</name><message><source>No valid elements in the SWITCH panel</source><translation>No valid elements in the SWITCH panel</translation></message></context>
<context><name>SwitchTab</name><message><source>Invalid CASE clause in the SWITCH panel</source><translation>Invalid CASE clause in the SWITCH panel</translation></message></context>
<context><name>SwitchTab</name><message><source>Invalid ASSING clause in the SWITCH panel</source><translation>Invalid ASSING clause in the SWITCH panel</translation></message></context>
<context><name>SavePanelTab</name><message><source>Save variable</source><translation>Save variable</translation></message></context>
<context><name>SavePanelTab</name><message><source>File Name</source><translation>File Name</translation></message></context>
<context><name>SavePanelTab</name><message><source>Overwrite</source><translation>Overwrite</translation></message></context>
<context><name>SavePanelTab</name><message><source>Alias</source><translation>Alias</translation></message></context>
<context><name>SavePanelTab</name><message><source>Group</source><translation>Group</translation></message></context>
<context><name>SavePanelTab</name><message><source>Filename is empty</source><translation>Filename is empty</translation></message></context>
<context><name>SavePanelTab</name><message><source>Save VorX data file </source><translation>Save VorX data file </translation></message></context>
<context><name>SavePanelTab</name><message><source>The variable cannot be saved into the database file [ %1 ]</source><translation>The variable cannot be saved into the database file [ %1 ]</translation></message></context>
<context><name>SavePanelTab</name><message><source>The text [ %1 ] cannot be written in the command</source><translation>The text [ %1 ] cannot be written in the command</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Frequency of </source><translation>Frequency of </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Tool Bar</source><translation>Tool Bar</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Table Specifications</source><translation>Table Specifications</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Run Specifications</source><translation>Run Specifications</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Advanced Specifications</source><translation>Advanced Specifications</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Compile</source><translation>Compile</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Compile (F5)</source><translation>Compile (F5)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Run</source><translation>Run</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Run (F9)</source><translation>Run (F9)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>See request in programming language</source><translation>See request in programming language</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Help</source><translation>Help</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Distribution of</source><translation>Distribution of</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>DragDrop variables from the dictionary</source><translation>DragDrop variables from the dictionary</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete selected items</source><translation>Delete selected items</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Move to the row variables</source><translation>Move to the row variables</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Average of</source><translation>Average of</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Move to the calculated variables</source><translation>Move to the calculated variables</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Move to the column variables</source><translation>Move to the column variables</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Variable</source><translation>Variable</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Crossed with</source><translation>Crossed with</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Show more specifications</source><translation>Show more specifications</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Identification</source><translation>Identification</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Title         </source><translation>Title         </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Optional title for the result</source><translation>Optional title for the result</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Area Selection</source><translation>Area Selection</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>File          </source><translation>File          </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose one of the available selection files in the list</source><translation>Choose one of the available selection files in the list</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Geographic Selection File specification</source><translation>Delete the Geographic Selection File specification</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose the Geographic Selection File</source><translation>Choose the Geographic Selection File</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Inline  </source><translation>Inline  </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose the entity to use as the INLINE selection</source><translation>Choose the entity to use as the INLINE selection</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Entity name and value, for a quick selection. Example COUNTRY6 </source><translation>Entity name and value, for a quick selection. Example COUNTRY6 </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Areabreak</source><translation>Areabreak</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Results presented by geographical areas</source><translation>Results presented by geographical areas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Areabreak specification</source><translation>Delete the Areabreak specification</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Advanced</source><translation>Advanced</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Universal Filter</source><translation>Universal Filter</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Type the filter expression or use the expression builder </source><translation>Type the filter expression or use the expression builder </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the filter specification</source><translation>Delete the filter specification</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose one of the available filters in the list</source><translation>Choose one of the available filters in the list</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Build the Filter expression</source><translation>Build the Filter expression</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Weight and Tally</source><translation>Weight and Tally</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>WEIGHT usage</source><translation>WEIGHT usage</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Overrides the weight usage setting in Preferences</source><translation>Overrides the weight usage setting in Preferences</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Overrides the weight usage setting in preference</source><translation>Overrides the weight usage setting in preference</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Specific weight</source><translation>Specific weight</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Auto weight</source><translation>Auto weight</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>No weight</source><translation>No weight</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Type the weight expression or use the expression builder</source><translation>Type the weight expression or use the expression builder</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Build the Weight expression</source><translation>Build the Weight expression</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Weight specification</source><translation>Delete the Weight specification</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Tally</source><translation>Tally</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Use a specific tally</source><translation>Use a specific tally</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Type the tally expression or use the expression builder</source><translation>Type the tally expression or use the expression builder</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Build the Tally expression</source><translation>Build the Tally expression</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Tally specification</source><translation>Delete the Tally specification</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>None</source><translation>None</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>VorX Selection Files (*.json)</source><translation>VorX Selection Files (*.json)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>All Files (*)</source><translation>All Files (*)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Error in INLINE Selection Code</source><translation>Error in INLINE Selection Code</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>requires at least one variable</source><translation>requires at least one variable</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Quick View</source><translation>Quick View</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Move variable Up in the list</source><translation>Move variable Up in the list</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Move variable Down in the list</source><translation>Move variable Down in the list</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Delete Variable</source><translation>Delete Variable</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Edit Variable</source><translation>Edit Variable</translation></message></context>
<context><name>StsAreaList</name><message><source>Easy Table - Arealist</source><translation>Easy Table - Arealist</translation></message></context>
<context><name>StsAreaList</name><message><source>Area List of</source><translation>Area List of</translation></message></context>
<context><name>StsAreaList</name><message><source>Arealist of </source><translation>Arealist of </translation></message></context>
<context><name>StsAreaList</name><message><source>Output Level</source><translation>Output Level</translation></message></context>
<context><name>StsAreaList</name><message><source>Clean the variable list</source><translation>Clean the variable list</translation></message></context>
<context><name>StsAreaList</name><message><source>Move the item up in the list</source><translation>Move the item up in the list</translation></message></context>
<context><name>StsAreaList</name><message><source>Move the item down in the list</source><translation>Move the item down in the list</translation></message></context>
<context><name>StsAreaList</name><message><source>Please, only variables belonging to the view level entity or above could be viewed</source><translation>Please, only variables belonging to the view level entity or above could be viewed</translation></message></context>
<context><name>StsAreaList</name><message><source>The output level %1 is no entity of the open dictionary</source><translation>The output level %1 is no entity of the open dictionary</translation></message></context>
<context><name>StsAverage</name><message><source>Easy Table - Average</source><translation>Easy Table - Average</translation></message></context>
<context><name>StsAverage</name><message><source>Average of</source><translation>Average of</translation></message></context>
<context><name>StsAverage</name><message><source>Average of </source><translation>Average of </translation></message></context>
<context><name>StsAverage</name><message><source>requires at least one variable to be calculated</source><translation>requires at least one variable to be calculated</translation></message></context>
<context><name>StsAverage</name><message><source>requires at least one row variable if a column variable is used</source><translation>requires at least one row variable if a column variable is used</translation></message></context>
<context><name>StsContextMenu</name><message><source>Quick View</source><translation>Quick View</translation></message></context>
<context><name>StsContextMenu</name><message><source>Move variable Up in the list</source><translation>Move variable Up in the list</translation></message></context>
<context><name>StsContextMenu</name><message><source>Move variable Down in the list</source><translation>Move variable Down in the list</translation></message></context>
<context><name>StsContextMenu</name><message><source>Cut</source><translation>Cut</translation></message></context>
<context><name>StsContextMenu</name><message><source>Paste</source><translation>Paste</translation></message></context>
<context><name>StsContextMenu</name><message><source>Delete Variable</source><translation>Delete Variable</translation></message></context>
<context><name>StsCount</name><message><source>Easy Table - Count</source><translation>Easy Table - Count</translation></message></context>
<context><name>StsCount</name><message><source>Counting of Elements</source><translation>Counting of Elements</translation></message></context>
<context><name>StsCount</name><message><source>Count of </source><translation>Count of </translation></message></context>
<context><name>StsCount</name><message><source>Sort</source><translation>Sort</translation></message></context>
<context><name>StsCount</name><message><source>Natural Order</source><translation>Natural Order</translation></message></context>
<context><name>StsCount</name><message><source>Ascending</source><translation>Ascending</translation></message></context>
<context><name>StsCount</name><message><source>Descending</source><translation>Descending</translation></message></context>
<context><name>StsCount</name><message><source>At least one entity should exist in the list to execute the Count</source><translation>At least one entity should exist in the list to execute the Count</translation></message></context>
<context><name>StsCountContextMenu</name><message><source>Move variable Up in the list</source><translation>Move variable Up in the list</translation></message></context>
<context><name>StsCountContextMenu</name><message><source>Move variable Down in the list</source><translation>Move variable Down in the list</translation></message></context>
<context><name>StsCountContextMenu</name><message><source>Delete Variable</source><translation>Delete Variable</translation></message></context>
<context><name>StsCrossTab</name><message><source>Easy Table - Cross Tab</source><translation>Easy Table - Cross Tab</translation></message></context>
<context><name>StsCrossTab</name><message><source>Crosstab of </source><translation>Crosstab of </translation></message></context>
<context><name>StsCrossTab</name><message><source>requires at least one row variable</source><translation>requires at least one row variable</translation></message></context>
<context><name>StsCrossTab</name><message><source>requires at least one column variable</source><translation>requires at least one column variable</translation></message></context>
<context><name>StsFrequencies</name><message><source>Easy Table - Frequency</source><translation>Easy Table - Frequency</translation></message></context>
<context><name>StsMaximum</name><message><source>Easy Table - Maximum</source><translation>Easy Table - Maximum</translation></message></context>
<context><name>StsMaximum</name><message><source>Maximum of</source><translation>Maximum of</translation></message></context>
<context><name>StsMaximum</name><message><source>Maximum of </source><translation>Maximum of </translation></message></context>
<context><name>StsMedian</name><message><source>Easy Table - Median</source><translation>Easy Table - Median</translation></message></context>
<context><name>StsMedian</name><message><source>Median of</source><translation>Median of</translation></message></context>
<context><name>StsMedian</name><message><source>Median of </source><translation>Median of </translation></message></context>
<context><name>StsMinimum</name><message><source>Easy Table - Minimum</source><translation>Easy Table - Minimum</translation></message></context>
<context><name>StsMinimum</name><message><source>Minimum of</source><translation>Minimum of</translation></message></context>
<context><name>StsMinimum</name><message><source>Minimum of </source><translation>Minimum of </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>The %1 cannot hold a double quote, a line break or a final backslash</source><translation>The %1 cannot hold a double quote, a line break or a final backslash</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>inline selection code</source><translation>inline selection code</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>selection file name</source><translation>selection file name</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>title</source><translation>title</translation></message></context>
<context><name>StsStatistics</name><message><source>Easy Table - Statistics</source><translation>Easy Table - Statistics</translation></message></context>
<context><name>StsStatistics</name><message><source>Statistics of </source><translation>Statistics of </translation></message></context>
<context><name>StsView</name><message><source>Easy Table - View</source><translation>Easy Table - View</translation></message></context>
<context><name>StsView</name><message><source>View</source><translation>View</translation></message></context>
<context><name>StsView</name><message><source>View of </source><translation>View of </translation></message></context>
<context><name>StsViewTableModel</name><message><source>Please, only variables belonging to the view level entity or above could be viewed</source><translation>Please, only variables belonging to the view level entity or above could be viewed</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>TABLE Assistant_</source><translation>TABLE Assistant_</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Filter</source><translation>Filter</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Define filter</source><translation>Define filter</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Presentation</source><translation>Presentation</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Set Presentation for the Table</source><translation>Set Presentation for the Table</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Styles</source><translation>Styles</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Set Styles for the Table</source><translation>Set Styles for the Table</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Save</source><translation>Save</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Set Save for the Table</source><translation>Set Save for the Table</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>The text [ %1 ] cannot be written between double quotes</source><translation>The text [ %1 ] cannot be written between double quotes</translation></message></context>
<context><name>TableCentralWidget</name><message><source>Table</source><translation>Table</translation></message></context>
<context><name>TableCentralWidget</name><message><source>New variable name</source><translation>New variable name</translation></message></context>
<context><name>TableCentralWidget</name><message><source>As</source><translation>As</translation></message></context>
<context><name>TableCentralWidget</name><message><source>Define scheme</source><translation>Define scheme</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Variables</source><translation>Variables</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Clear the selected variables</source><translation>Clear the selected variables</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>DragDrop variables from the Dictionary or the Command Editor</source><translation>DragDrop variables from the Dictionary or the Command Editor</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Weight</source><translation>Weight</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Tally</source><translation>Tally</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Clear the weight expression</source><translation>Clear the weight expression</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Write the weight expression or use the button to build one</source><translation>Write the weight expression or use the button to build one</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Table requires at least one variable in the Variable list</source><translation>Table requires at least one variable in the Variable list</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Output Level</source><translation>Output Level</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Remove the selected element from the list</source><translation>Remove the selected element from the list</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Clear all elements in the list</source><translation>Clear all elements in the list</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Move the item up in the list</source><translation>Move the item up in the list</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Move the item down in the list</source><translation>Move the item down in the list</translation></message></context>
<context><name>AreaListTableTab</name><message><source>DragDrop variables from the Dictionary or the Command Editor</source><translation>DragDrop variables from the Dictionary or the Command Editor</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Sort Specifications</source><translation>Sort Specifications</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Define scheme</source><translation>Define scheme</translation></message></context>
<context><name>AreaListTableTab</name><message><source>There should have at least one element in the arealist</source><translation>There should have at least one element in the arealist</translation></message></context>
<context><name>ViewTableTab</name><message><source>View Level</source><translation>View Level</translation></message></context>
<context><name>ViewTableTab</name><message><source>Define the Entity for the View</source><translation>Define the Entity for the View</translation></message></context>
<context><name>ViewTableTab</name><message><source>Variables</source><translation>Variables</translation></message></context>
<context><name>ViewTableTab</name><message><source>Clear the variables list</source><translation>Clear the variables list</translation></message></context>
<context><name>ViewTableTab</name><message><source>DragDrop variables from the Dictionary or the Command Editor</source><translation>DragDrop variables from the Dictionary or the Command Editor</translation></message></context>
<context><name>ViewTableTab</name><message><source>Table requires at least one variable in the Variable list</source><translation>Table requires at least one variable in the Variable list</translation></message></context>
<context><name>TableListTableTab</name><message><source>Add a new item in the list</source><translation>Add a new item in the list</translation></message></context>
<context><name>TableListTableTab</name><message><source>Remove the selected item from the list</source><translation>Remove the selected item from the list</translation></message></context>
<context><name>TableListTableTab</name><message><source>Clear all items in the list</source><translation>Clear all items in the list</translation></message></context>
<context><name>TableListTableTab</name><message><source>Move the item up in the list</source><translation>Move the item up in the list</translation></message></context>
<context><name>TableListTableTab</name><message><source>Move the item down in the list</source><translation>Move the item down in the list</translation></message></context>
<context><name>TableListTableTab</name><message><source>Drag the tables you want to list from the Command Editor</source><translation>Drag the tables you want to list from the Command Editor</translation></message></context>
<context><name>TableListTableTab</name><message><source>Tables</source><translation>Tables</translation></message></context>
<context><name>TableListTableTab</name><message><source>There should have at least one element in the table list.</source><translation>There should have at least one element in the table list.</translation></message></context>
<context><name>TabOpTab</name><message><source>Table Expression</source><translation>Table Expression</translation></message></context>
<context><name>TabOpTab</name><message><source>Build a table expression</source><translation>Build a table expression</translation></message></context>
<context><name>TabOpTab</name><message><source>Clear the table expression</source><translation>Clear the table expression</translation></message></context>
<context><name>TabOpTab</name><message><source>Write the table expression or use the button to build one</source><translation>Write the table expression or use the button to build one</translation></message></context>
<context><name>PresentationTab</name><message><source>Table Title</source><translation>Table Title</translation></message></context>
<context><name>PresentationTab</name><message><source>Optional title to be shown in the output</source><translation>Optional title to be shown in the output</translation></message></context>
<context><name>PresentationTab</name><message><source>Clear table title</source><translation>Clear table title</translation></message></context>
<context><name>PresentationTab</name><message><source>Decimals</source><translation>Decimals</translation></message></context>
<context><name>SaveTab</name><message><source>Save Table</source><translation>Save Table</translation></message></context>
<context><name>SaveTab</name><message><source>Mark to save the table in an output file</source><translation>Mark to save the table in an output file</translation></message></context>
<context><name>SaveTab</name><message><source>Choose the output file type for the table</source><translation>Choose the output file type for the table</translation></message></context>
<context><name>SaveTab</name><message><source>Search for Output Filename</source><translation>Search for Output Filename</translation></message></context>
<context><name>SaveTab</name><message><source>Clear the table filename field</source><translation>Clear the table filename field</translation></message></context>
<context><name>SaveTab</name><message><source>Overwrite</source><translation>Overwrite</translation></message></context>
<context><name>SaveTab</name><message><source>Overwrite the Output File</source><translation>Overwrite the Output File</translation></message></context>
<context><name>SaveTab</name><message><source>Save Graph</source><translation>Save Graph</translation></message></context>
<context><name>SaveTab</name><message><source>Mark to save the graph in an output file</source><translation>Mark to save the graph in an output file</translation></message></context>
<context><name>SaveTab</name><message><source>Choose the output file for the graph</source><translation>Choose the output file for the graph</translation></message></context>
<context><name>SaveTab</name><message><source>Name for the output graph file</source><translation>Name for the output graph file</translation></message></context>
<context><name>SaveTab</name><message><source>Clear the graph filename field</source><translation>Clear the graph filename field</translation></message></context>
<context><name>SaveTab</name><message><source>Choose the output graph format </source><translation>Choose the output graph format </translation></message></context>
<context><name>SaveTab</name><message><source>File Type</source><translation>File Type</translation></message></context>
<context><name>SaveTab</name><message><source>File Name</source><translation>File Name</translation></message></context>
<context><name>SaveTab</name><message><source>Graph format</source><translation>Graph format</translation></message></context>
<context><name>SaveTab</name><message><source>Table filename must be informed</source><translation>Table filename must be informed</translation></message></context>
<context><name>SaveTab</name><message><source>Graph filename must be informed</source><translation>Graph filename must be informed</translation></message></context>
<context><name>SaveTab</name><message><source>Output data file </source><translation>Output data file </translation></message></context>
<context><name>SaveTab</name><message><source>Output graph file </source><translation>Output graph file </translation></message></context>
<context><name>SaveTab</name><message><source>Excel files (*.xlsx);;All files (*)</source><translation>Excel files (*.xlsx);;All files (*)</translation></message></context>
<context><name>SaveTab</name><message><source>Bitmap files (*.bmp);;Enhanced meta files (*.emf);;Windows meta files (*.wmf);;All files (*.*)</source><translation>Bitmap files (*.bmp);;Enhanced meta files (*.emf);;Windows meta files (*.wmf);;All files (*.*)</translation></message></context>
<context><name>StylesTab</name><message><source>Table</source><translation>Table</translation></message></context>
<context><name>StylesTab</name><message><source>Graph</source><translation>Graph</translation></message></context>
<context><name>StylesTab</name><message><source>Map</source><translation>Map</translation></message></context>
<context><name>StylesTab</name><message><source>Choose a table style file</source><translation>Choose a table style file</translation></message></context>
<context><name>StylesTab</name><message><source>Choose a graph style file</source><translation>Choose a graph style file</translation></message></context>
<context><name>StylesTab</name><message><source>Choose a map style file</source><translation>Choose a map style file</translation></message></context>
<context><name>StylesTab</name><message><source>Composition file to be used as the table style</source><translation>Composition file to be used as the table style</translation></message></context>
<context><name>StylesTab</name><message><source>Composition file to be used as the graph style for the table graph</source><translation>Composition file to be used as the graph style for the table graph</translation></message></context>
<context><name>StylesTab</name><message><source>Composition file to be used as the map style for the table map</source><translation>Composition file to be used as the map style for the table map</translation></message></context>
</TS>
