<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommandNames</name>
    <message>
        <source>The name &quot;%1&quot; cannot be used in a command.</source>
        <translation>The name &quot;%1&quot; cannot be used in a command.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Vorx Preferences</source>
        <translation>VorX Preferences</translation>
    </message>
    <message>
        <source>Language changed!</source>
        <translation>Language changed!</translation>
    </message>
    <message>
        <source>Closing preferences</source>
        <translation>Closing preferences</translation>
    </message>
    <message>
        <source>Closed preferences</source>
        <translation>Closed preferences</translation>
    </message>
</context>
<context>
    <name>DamagedSettings</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2, and the settings start again from their defaults.</source>
        <translation>The settings file %1 is damaged and could not be read. It was kept as %2, and the settings start again from their defaults.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read, nor moved to %2. The settings start from their defaults, and the next change of a setting replaces the file.</source>
        <translation>The settings file %1 is damaged and could not be read, nor moved to %2. The settings start from their defaults, and the next change of a setting replaces the file.</translation>
    </message>
</context>
<context>
    <name>DocumentationWindow</name>
    <message>
        <source>The documentation is not installed: %1 was not found.</source>
        <translation>The documentation is not installed: %1 was not found.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ExpressionBuilder</name>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Not equal</source>
        <translation>Not equal</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Greater than or equal</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>Less than or equal</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Left parenthesis</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Right parenthesis</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Logical AND</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Logical OR</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Logical NOT</translation>
    </message>
    <message>
        <source>Logical TRUE</source>
        <translation>Logical TRUE</translation>
    </message>
    <message>
        <source>Logical FALSE</source>
        <translation>Logical FALSE</translation>
    </message>
    <message>
        <source>Expression Builder</source>
        <translation>Expression Builder</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save the expression</source>
        <translation>Save the expression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancel and return</source>
        <translation>Cancel and return</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Sort variables by name or labels</source>
        <translation>Sort variables by name or label</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Clear expression</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Show entity and variable lists with the names, labels or both</source>
        <translation>Show entity and variable lists with the names, labels or both</translation>
    </message>
    <message>
        <source>Functions supported by the expression builder</source>
        <translation>Functions supported by the expression builder</translation>
    </message>
    <message>
        <source>The code %1 cannot be placed in an expression.</source>
        <translation>The code %1 cannot be placed in an expression.</translation>
    </message>
</context>
<context>
    <name>FuncToolButton</name>
    <message>
        <source>(&lt;numeric_expression&gt;)</source>
        <translation>(&lt;numeric_expression&gt;)</translation>
    </message>
    <message>
        <source>(&lt;entity&gt;)</source>
        <translation>(&lt;entity&gt;)</translation>
    </message>
    <message>
        <source>(&lt;string_expression&gt;)</source>
        <translation>(&lt;string_expression&gt;)</translation>
    </message>
    <message>
        <source>(&lt;variable&gt;)</source>
        <translation>(&lt;variable&gt;)</translation>
    </message>
    <message>
        <source>(&lt;string_variable&gt;,&lt;target_string&gt;)</source>
        <translation>(&lt;string_variable&gt;,&lt;target_string&gt;)</translation>
    </message>
    <message>
        <source>(&lt;string_expression&gt;,&lt;start&gt;,&lt;length&gt;)</source>
        <translation>(&lt;string_expression&gt;,&lt;start&gt;,&lt;length&gt;)</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Select Language:</source>
        <translation>Select Language:</translation>
    </message>
    <message>
        <source>Change the working language</source>
        <translation>Change the working language</translation>
    </message>
    <message>
        <source>Show splash form on startup</source>
        <translation>Show splash form on startup</translation>
    </message>
    <message>
        <source>Mark if you want to show this window when the programs start</source>
        <translation>Mark if you want to show this window when the program starts</translation>
    </message>
    <message>
        <source>Show Tips and Tricks form on startup</source>
        <translation>Show Tips and Tricks form on startup</translation>
    </message>
    <message>
        <source>Mark if you want to show the TipsTricks window when the program starts</source>
        <translation>Mark if you want to show the Tips and Tricks window when the program starts</translation>
    </message>
    <message>
        <source>Open last directory on starting program</source>
        <translation>Open the last directory when the program starts</translation>
    </message>
    <message>
        <source>Open automatically the last used project when starting the program</source>
        <translation>Automatically open the last used project when the program starts</translation>
    </message>
    <message>
        <source>Menu Colors:</source>
        <translation>Menu Colors:</translation>
    </message>
    <message>
        <source>Change the main menu color scheme</source>
        <translation>Change the main menu color scheme</translation>
    </message>
    <message>
        <source>Maximum number of files in the button list</source>
        <translation>Maximum number of files in the button list</translation>
    </message>
    <message>
        <source>Initial Settings</source>
        <translation>Initial Settings</translation>
    </message>
    <message>
        <source>Restore all the preference values to the installation system settings</source>
        <translation>Restore all the preference values to the installation system settings</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>Font to be used in all screen elements</source>
        <translation>Font to be used in all screen elements</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Fixed Pitch</source>
        <translation>Fixed Pitch</translation>
    </message>
    <message>
        <source>Font to be used in all fixed size elements</source>
        <translation>Font to be used in all fixed size elements</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Regular Font to be used in all printed outputs</source>
        <translation>Regular font to be used in all printed outputs</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Font to be used for the Headers in all printed outputs</source>
        <translation>Font to be used for the headers in all printed outputs</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Font to be used for the footnotes in all printed outputs</source>
        <translation>Font to be used for the footnotes in all printed outputs</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Restore system default values for the fonts</source>
        <translation>Restore system default values for the fonts</translation>
    </message>
    <message>
        <source>Changing language to </source>
        <translation>Changing language to </translation>
    </message>
</context>
<context>
    <name>QUpdater</name>
    <message>
        <source>New version has been released!</source>
        <translation>New version has been released!</translation>
    </message>
    <message>
        <source>Would you like to download the update now? Current application will be close</source>
        <translation>Would you like to download the update now? The application will be closed</translation>
    </message>
</context>
<context>
    <name>ReportBasis</name>
    <message>
        <source>ReportWindow</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save Report to file</source>
        <translation>Save Report to file</translation>
    </message>
    <message>
        <source>HMT</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Define your settings for HMT Files</source>
        <translation>Define your settings for HTML files</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Define your settings for Excel Files</source>
        <translation>Define your settings for Excel Files</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print the Report</source>
        <translation>Print the Report</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Hide search footer</source>
        <translation>Hide search footer</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Entities</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Found %1 coincidences</source>
        <translation>Found %1 matches</translation>
    </message>
    <message>
        <source>A report is not written as a &quot;%1&quot; file.</source>
        <translation>A report is not written as a &quot;%1&quot; file.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>of</source>
        <translation>of</translation>
    </message>
</context>
<context>
    <name>ReportFileExporter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Cannot write %1</translation>
    </message>
</context>
<context>
    <name>ReportVariables</name>
    <message>
        <source>Entity/Variable</source>
        <translation>Entity/Variable</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Min Range</source>
        <translation>Min Range</translation>
    </message>
    <message>
        <source>Max Range</source>
        <translation>Max Range</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Decs</source>
        <translation>Decs</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>Not applicable</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Variables from all the entities</source>
        <translation>Variables from all the entities</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entities</translation>
    </message>
    <message>
        <source>Mark all entities to be listed (Ctrl+A)</source>
        <translation>Mark all entities to be listed (Ctrl+A)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Show only variable summary</source>
        <translation>Show only variable summary</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Extended</translation>
    </message>
    <message>
        <source>Show variable details</source>
        <translation>Show variable details</translation>
    </message>
    <message>
        <source>Summary of entities and variables</source>
        <translation>Summary of entities and variables</translation>
    </message>
    <message>
        <source>Detail of entities and variables</source>
        <translation>Detail of entities and variables</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionary</translation>
    </message>
    <message>
        <source>Value Labels</source>
        <translation>Value Labels</translation>
    </message>
    <message>
        <source>Unmark all entities not to be listed</source>
        <translation>Unmark all entities not to be listed</translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation>Save Report to File</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>Export completed</translation>
    </message>
    <message>
        <source>Variable Report</source>
        <translation>Variable Report</translation>
    </message>
</context>
<context>
    <name>ReportVariablesExporter</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Cannot write %1</translation>
    </message>
</context>
<context>
    <name>SelectionBuilder</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>The dictionary has an error and it is not possible to open the selection screen</source>
        <translation>The dictionary has an error and it is not possible to open the selection screen</translation>
    </message>
    <message>
        <source>Selection Label</source>
        <translation>Selection Label</translation>
    </message>
    <message>
        <source>Group Label</source>
        <translation>Group Label</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>From Groups</source>
        <translation>From Groups</translation>
    </message>
    <message>
        <source>Selection Panel</source>
        <translation>Selection Panel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Save Selection</translation>
    </message>
    <message>
        <source>SaveInFile</source>
        <translation>Save in File</translation>
    </message>
    <message>
        <source>Save Selection to another File </source>
        <translation>Save Selection to another File </translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Mark area to be used later by the Process</source>
        <translation>Mark the area to be used later by the process</translation>
    </message>
    <message>
        <source>actionExpand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Show the dependent elements</source>
        <translation>Show the dependent elements</translation>
    </message>
    <message>
        <source>ClearSelection</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>Clear All Selections</source>
        <translation>Clear All Selections</translation>
    </message>
    <message>
        <source>CompleteCode</source>
        <translation>Complete Code</translation>
    </message>
    <message>
        <source>Hide Complete Code</source>
        <translation>Hide Complete Code</translation>
    </message>
    <message>
        <source>EntityName</source>
        <translation>Entity Name</translation>
    </message>
    <message>
        <source>Show Entity Name</source>
        <translation>Show Entity Name</translation>
    </message>
    <message>
        <source>ShowNode</source>
        <translation>Show Node</translation>
    </message>
    <message>
        <source>Show Node Information and Counts</source>
        <translation>Show Node Information and Counts</translation>
    </message>
    <message>
        <source>HideToolBar</source>
        <translation>Hide Tool Bar</translation>
    </message>
    <message>
        <source>Hide ToolBar</source>
        <translation>Hide Tool Bar</translation>
    </message>
    <message>
        <source>StatusBar</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>Show/Hide Status Bar</source>
        <translation>Show/Hide Status Bar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Show Help Information for the Selection Editor</source>
        <translation>Show Help Information for the Selection Editor</translation>
    </message>
    <message>
        <source>GroupPanel</source>
        <translation>Group Panel</translation>
    </message>
    <message>
        <source>Show Group Panel</source>
        <translation>Show Group Panel</translation>
    </message>
    <message>
        <source>GroupValue</source>
        <translation>Group Value</translation>
    </message>
    <message>
        <source>Define a Group Value for the Selection</source>
        <translation>Define a Group Value for the Selection</translation>
    </message>
    <message>
        <source>Unmark area not to be processed</source>
        <translation>Unmark the area not to be processed</translation>
    </message>
    <message>
        <source>Hide the dependent elements</source>
        <translation>Hide the dependent elements</translation>
    </message>
    <message>
        <source>Show Complete Code</source>
        <translation>Show Complete Code</translation>
    </message>
    <message>
        <source>Hide Entity Name</source>
        <translation>Hide Entity Name</translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Error %s sending event</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the selection set?</source>
        <translation>Are you sure you want to clear the selection set?</translation>
    </message>
    <message>
        <source>Area selection has been modified. Save changes?</source>
        <translation>Area selection has been modified. Save changes?</translation>
    </message>
</context>
<context>
    <name>SelectionTreeViewContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Quick View</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Clear Area</translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation>Select Area</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Show Complete Code</source>
        <translation>Show Complete Code</translation>
    </message>
    <message>
        <source>Hide Complete Code</source>
        <translation>Hide Complete Code</translation>
    </message>
    <message>
        <source>Hide Entity Name</source>
        <translation>Hide Entity Name</translation>
    </message>
    <message>
        <source>Show Entity Name</source>
        <translation>Show Entity Name</translation>
    </message>
    <message>
        <source>Define Group</source>
        <translation>Define Group</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Tool Bar</translation>
    </message>
    <message>
        <source>StatusBar</source>
        <translation>Status Bar</translation>
    </message>
</context>
<context>
    <name>SortToolButton</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Both</translation>
    </message>
</context>
<context>
    <name>UtilFile</name>
    <message>
        <source>This procedure does not support the extension file: </source>
        <translation>This procedure does not support the file extension: </translation>
    </message>
    <message>
        <source>The json file does not exist.</source>
        <translation>The JSON file does not exist.</translation>
    </message>
    <message>
        <source>The selected file does not contain a json file structure.</source>
        <translation>The selected file does not have a JSON structure.</translation>
    </message>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>Failed to create JSON doc.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>JSON object is empty.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>JSON is not an object.</translation>
    </message>
    <message>
        <source>No file name was given</source>
        <translation>No file name was given</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>UtilForms</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variable [</source>
        <translation>Are you sure you want to delete the variable [</translation>
    </message>
    <message>
        <source>] from the list?</source>
        <translation>] from the list?</translation>
    </message>
    <message>
        <source>The variable [</source>
        <translation>The variable [</translation>
    </message>
    <message>
        <source>] can not be moved, because it already exists in the list.</source>
        <translation>] cannot be moved, because it already exists in the list.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this function is not part of this version.</source>
        <translation>&quot;%1&quot;: this function is not part of this version.</translation>
    </message>
</context>
<context>
    <name>Validate</name>
    <message>
        <source>The typed character string is empty</source>
        <translation>The typed character string is empty</translation>
    </message>
    <message>
        <source>The typed character string is a Vortab reserved word</source>
        <translation>The typed character string is a Vortab reserved word</translation>
    </message>
    <message>
        <source>The typed character string contains blanks</source>
        <translation>The typed character string contains blanks</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Empty string</translation>
    </message>
    <message>
        <source>Reserved word</source>
        <translation>Reserved word</translation>
    </message>
    <message>
        <source>The typed character string has a length greater than 50</source>
        <translation>The typed character string has a length greater than 50</translation>
    </message>
    <message>
        <source>The typed character string already exists as a group name of </source>
        <translation>The typed character string already exists as a group name of </translation>
    </message>
    <message>
        <source>The typed character string already exists and it is the entity </source>
        <translation>The typed character string already exists as the entity </translation>
    </message>
    <message>
        <source>The typed character string already exists as entity alias of </source>
        <translation>The typed character string already exists as the entity alias of </translation>
    </message>
    <message>
        <source>The typed character string already exists as a variable name: </source>
        <translation>The typed character string already exists as a variable name: </translation>
    </message>
    <message>
        <source>The typed character string already exists as variable alias of </source>
        <translation>The typed character string already exists as the variable alias of </translation>
    </message>
</context>
</TS>
