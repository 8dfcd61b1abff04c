<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdminGeneralPage</name>
    <message>
        <source>Output Directory</source>
        <translation>Output Directory</translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Default Size</translation>
    </message>
    <message>
        <source>Default size for a string variable if it was not informed</source>
        <translation>Default size for a string variable if none was given</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Lookup</translation>
    </message>
    <message>
        <source>Lookup Separator</source>
        <translation>Lookup Separator</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Semi colon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Colon</translation>
    </message>
    <message>
        <source>Maximum lookup entries</source>
        <translation>Maximum lookup entries</translation>
    </message>
    <message>
        <source>Maximum number of cases in the lookup file to use the fast load</source>
        <translation>Maximum number of cases in the lookup file for the fast load to be used</translation>
    </message>
</context>
<context>
    <name>AppProperties</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Discard any changes, if any, and return to the main form</source>
        <translation>Discard any changes and return to the main form</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>DataSet Properties</source>
        <translation>Dataset Properties</translation>
    </message>
    <message>
        <source>CSV File Properties</source>
        <translation>CSV File Properties</translation>
    </message>
</context>
<context>
    <name>AppendWindow</name>
    <message>
        <source>Append Database</source>
        <translation>Append Database</translation>
    </message>
    <message>
        <source>First database</source>
        <translation>First database</translation>
    </message>
    <message>
        <source>Second database</source>
        <translation>Second database</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Open database</translation>
    </message>
    <message>
        <source>Dictionary must be .vxdb</source>
        <translation>Dictionary must be .vxdb</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Append tool</source>
        <translation>Append tool</translation>
    </message>
    <message>
        <source>Append complete</source>
        <translation>Append complete</translation>
    </message>
    <message>
        <source>database 1</source>
        <translation>database 1</translation>
    </message>
    <message>
        <source>database 2</source>
        <translation>database 2</translation>
    </message>
</context>
<context>
    <name>BaseReport</name>
    <message>
        <source>This window writes no report: %1</source>
        <translation>This window writes no report: %1</translation>
    </message>
</context>
<context>
    <name>BaseTab</name>
    <message>
        <source>The sum of the length of the field with the relative position is greater than the length of the variable.</source>
        <translation>The length of the field plus its relative position is greater than the length of the variable.</translation>
    </message>
</context>
<context>
    <name>BaseTabDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
</context>
<context>
    <name>ConsolidateWindow</name>
    <message>
        <source>Consolidate Database</source>
        <translation>Consolidate Database</translation>
    </message>
    <message>
        <source>Consolidate progress</source>
        <translation>Consolidate progress</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Consolidate tool</source>
        <translation>Consolidate tool</translation>
    </message>
    <message>
        <source>Consolidate complete</source>
        <translation>Consolidate complete</translation>
    </message>
</context>
<context>
    <name>ConversionReportTable</name>
    <message>
        <source>Conversion Report</source>
        <translation>Conversion Report</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Cases</translation>
    </message>
</context>
<context>
    <name>ConvertDadaToJson</name>
    <message>
        <source>Old BDD Vor7</source>
        <translation>Old Vor7 database</translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation>New VorX database</translation>
    </message>
    <message>
        <source>Database Dictionary Vor7 File for input</source>
        <translation>Vor7 database dictionary file for input</translation>
    </message>
    <message>
        <source>BDD Vor7 files </source>
        <translation>Vor7 database files </translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Start convertion</source>
        <translation>Start conversion</translation>
    </message>
</context>
<context>
    <name>ConvertDadaToWip</name>
    <message>
        <source>Return new Create schema </source>
        <translation>New create schema </translation>
    </message>
    <message>
        <source>Old </source>
        <translation>Old </translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for input</source>
        <translation>Look for a Vor7 Create Schema File for input</translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation>Vor7 DADA files </translation>
    </message>
    <message>
        <source>Look for a V+TB Create Schema File for output</source>
        <translation>Look for a V+TB Create Schema File for output</translation>
    </message>
    <message>
        <source>V + TB WIP files </source>
        <translation>V + TB WIP files </translation>
    </message>
</context>
<context>
    <name>ConvertDdfToDcf</name>
    <message>
        <source>Tarvel data dictionary </source>
        <translation>V+TB data dictionary </translation>
    </message>
    <message>
        <source>CSPro layout</source>
        <translation>CSPro layout</translation>
    </message>
    <message>
        <source>Look for a V + TB DDF File for input</source>
        <translation>Look for a V + TB DDF File for input</translation>
    </message>
    <message>
        <source>V + TB DDF files </source>
        <translation>V + TB DDF files </translation>
    </message>
    <message>
        <source>Look for a CsPro DCF File for output</source>
        <translation>Look for a CSPro DCF File for output</translation>
    </message>
    <message>
        <source>CsPro DCF Files </source>
        <translation>CSPro DCF Files </translation>
    </message>
</context>
<context>
    <name>ConvertDicToDicx</name>
    <message>
        <source>Old dictionary</source>
        <translation>Old dictionary</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>New dictionary</translation>
    </message>
    <message>
        <source>Look for a V + TB Database Dictionary File for input</source>
        <translation>Look for a V + TB Database Dictionary File for input</translation>
    </message>
    <message>
        <source>V + TB DIC files </source>
        <translation>V + TB DIC files </translation>
    </message>
    <message>
        <source>Look for a Vor7 Database Dictionary File for output</source>
        <translation>Look for a Vor7 Database Dictionary File for output</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Vor7 DICX files </translation>
    </message>
</context>
<context>
    <name>ConvertDicxToDada</name>
    <message>
        <source>Dictionary </source>
        <translation>Dictionary </translation>
    </message>
    <message>
        <source>Generation Schema </source>
        <translation>Generation Schema </translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation>Look for a Vor7 Dictionary File for input</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Vor7 DICX files </translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for output</source>
        <translation>Look for a Vor7 Create Schema File for output</translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation>Vor7 DADA files </translation>
    </message>
</context>
<context>
    <name>ConvertDicxToDic</name>
    <message>
        <source>Return new dictionary </source>
        <translation>New dictionary </translation>
    </message>
    <message>
        <source>Old format </source>
        <translation>Old format </translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation>Look for a Vor7 Dictionary File for input</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Vor7 DICX files </translation>
    </message>
    <message>
        <source>Look for a V+TB Dictionary File for output</source>
        <translation>Look for a V+TB Dictionary File for output</translation>
    </message>
    <message>
        <source>V + TB DIC files </source>
        <translation>V + TB DIC files </translation>
    </message>
</context>
<context>
    <name>ConvertDicxToVxdb</name>
    <message>
        <source>Old BDD Vor7</source>
        <translation>Old Vor7 database</translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation>New VorX database</translation>
    </message>
    <message>
        <source>Database Dictionary Vor7 File for input</source>
        <translation>Vor7 database dictionary file for input</translation>
    </message>
    <message>
        <source>BDD Vor7 files </source>
        <translation>Vor7 database files </translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Convertion progress</source>
        <translation>Conversion progress</translation>
    </message>
    <message>
        <source>Input  database: %1</source>
        <translation>Input database: %1</translation>
    </message>
    <message>
        <source>Output  database: %1</source>
        <translation>Output database: %1</translation>
    </message>
</context>
<context>
    <name>ConvertDicxToWxp</name>
    <message>
        <source>Return new dictionary </source>
        <translation>New dictionary </translation>
    </message>
    <message>
        <source>Old ASCII format </source>
        <translation>Old ASCII format </translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation>Look for a Vor7 Dictionary File for input</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Vor7 DICX files </translation>
    </message>
    <message>
        <source>Look for a V+TB Dictionary File in Ascii format for output</source>
        <translation>Look for a V+TB Dictionary File in ASCII format for output</translation>
    </message>
    <message>
        <source>V+TB WXP files </source>
        <translation>V+TB WXP files </translation>
    </message>
</context>
<context>
    <name>ConvertWindow</name>
    <message>
        <source>Convert Database</source>
        <translation>Convert Database</translation>
    </message>
    <message>
        <source>Generate SDC</source>
        <translation>Generate SDC</translation>
    </message>
    <message>
        <source>Dictionary must be .dicx</source>
        <translation>Dictionary must be .dicx</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancel convertion?</source>
        <translation>Cancel the conversion?</translation>
    </message>
    <message>
        <source>Convert progress</source>
        <translation>Convert progress</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Convert complete</source>
        <translation>Convert complete</translation>
    </message>
</context>
<context>
    <name>ConvertWipToDada</name>
    <message>
        <source>Old Create schema </source>
        <translation>Old Create schema </translation>
    </message>
    <message>
        <source>New </source>
        <translation>New </translation>
    </message>
    <message>
        <source>Look for a V + TB Create Schema File for input</source>
        <translation>Look for a V + TB Create Schema File for input</translation>
    </message>
    <message>
        <source>V + TB WIP files </source>
        <translation>V + TB WIP files </translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for output</source>
        <translation>Look for a Vor7 Create Schema File for output</translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation>Vor7 DADA files </translation>
    </message>
</context>
<context>
    <name>ConvertWpxToDicx</name>
    <message>
        <source>Old ASCII dictionary</source>
        <translation>Old ASCII dictionary</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>New dictionary</translation>
    </message>
    <message>
        <source>Look for a V + TB Dictionary File in Ascii format for input</source>
        <translation>Look for a V + TB Dictionary File in ASCII format for input</translation>
    </message>
    <message>
        <source>V + TB WXP files </source>
        <translation>V + TB WXP files </translation>
    </message>
    <message>
        <source>Look for a Vor7 Database Dictionary File for output</source>
        <translation>Look for a Vor7 Database Dictionary File for output</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Vor7 DICX files </translation>
    </message>
</context>
<context>
    <name>CreationFailure</name>
    <message>
        <source>The database was not created.</source>
        <translation>The database was not created.</translation>
    </message>
    <message>
        <source>The database %1 was not created.</source>
        <translation>The database %1 was not created.</translation>
    </message>
    <message>
        <source>The project file %1 could not be read as a dictionary: %2

Save the project again, or correct the entity or variable named above in the dictionary window, then run the creation again. No database was written.</source>
        <translation>The project file %1 could not be read as a dictionary: %2

Save the project again, or correct the entity or variable named above in the dictionary window, then run the creation again. No database was written.</translation>
    </message>
    <message>
        <source>Creating it from the source data %1 failed: %2

Correct the source data, or the record and variable named above in the project&apos;s dictionary, then run the creation again. No database was written, and an earlier database of that name was left as it was.</source>
        <translation>Creating it from the source data %1 failed: %2

Correct the source data, or the record and variable named above in the project&apos;s dictionary, then run the creation again. No database was written, and an earlier database of that name was left as it was.</translation>
    </message>
    <message>
        <source>The creation of the database was cancelled.</source>
        <translation>The creation of the database was canceled.</translation>
    </message>
    <message>
        <source>The creation of the database %1 was cancelled.</source>
        <translation>The creation of the database %1 was canceled.</translation>
    </message>
    <message>
        <source>No database was written, and an earlier database of that name was left as it was.</source>
        <translation>No database was written, and an earlier database of that name was left as it was.</translation>
    </message>
    <message>
        <source>Database creation</source>
        <translation>Database creation</translation>
    </message>
</context>
<context>
    <name>CreationProgress</name>
    <message>
        <source>Creating the database...</source>
        <translation>Creating the database...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Time Expected:%1 s - Time Elapsed:%2 s</source>
        <translation>Time Expected: %1 s - Time Elapsed: %2 s</translation>
    </message>
</context>
<context>
    <name>CreationReportTexts</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Created successfully</source>
        <translation>Created successfully</translation>
    </message>
    <message>
        <source>Creation report saved in</source>
        <translation>Creation report saved in</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Entity/Variable</source>
        <translation>Entity/Variable</translation>
    </message>
    <message>
        <source>Registers/Valid values</source>
        <translation>Records/Valid values</translation>
    </message>
    <message>
        <source>No apply</source>
        <translation>Not applicable</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Pointer/Data File/Filter</source>
        <translation>Pointer/Data File/Filter</translation>
    </message>
    <message>
        <source>Source data dictionary</source>
        <translation>Source data dictionary</translation>
    </message>
    <message>
        <source>Source data</source>
        <translation>Source data</translation>
    </message>
    <message>
        <source>VorX creation project</source>
        <translation>VorX creation project</translation>
    </message>
    <message>
        <source>VorX database folder</source>
        <translation>VorX database folder</translation>
    </message>
    <message>
        <source>VorX project</source>
        <translation>VorX project</translation>
    </message>
    <message>
        <source>VorX dictionary</source>
        <translation>VorX dictionary</translation>
    </message>
    <message>
        <source>VorX database file</source>
        <translation>VorX database file</translation>
    </message>
    <message>
        <source>&lt;virtual&gt;</source>
        <translation>&lt;virtual&gt;</translation>
    </message>
</context>
<context>
    <name>CsProsetproperties</name>
    <message>
        <source>Record Types</source>
        <translation>Record Types</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Record type position in the input file</source>
        <translation>Record type position in the input file</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Record type length</source>
        <translation>Record type length</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Record type value for this record</source>
        <translation>Record type value for this record</translation>
    </message>
    <message>
        <source>Record types list</source>
        <translation>Record types list</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Fields</translation>
    </message>
</context>
<context>
    <name>Csvsetproperties</name>
    <message>
        <source>Data File</source>
        <translation>Data File</translation>
    </message>
    <message>
        <source>CSV Separator File</source>
        <translation>CSV File Separator</translation>
    </message>
    <message>
        <source>Define the separator character for the csv generation</source>
        <translation>Define the separator character for the CSV generation</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Semi colon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Colon</translation>
    </message>
    <message>
        <source>Load Fields</source>
        <translation>Load Fields</translation>
    </message>
    <message>
        <source>Has Header</source>
        <translation>Has Header</translation>
    </message>
    <message>
        <source>Source file has a header record with the files names</source>
        <translation>The source file has a header record with the field names</translation>
    </message>
    <message>
        <source>Load from Datafile</source>
        <translation>Load from Data File</translation>
    </message>
    <message>
        <source>Load the list from the header in the data file</source>
        <translation>Load the list from the header in the data file</translation>
    </message>
    <message>
        <source>Load from External</source>
        <translation>Load from External</translation>
    </message>
    <message>
        <source>Load the list from a text file with one line for each file name</source>
        <translation>Load the list from a text file with one line for each field name</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>CSV Fields</source>
        <translation>CSV Fields</translation>
    </message>
    <message>
        <source>Use the right button to see the popup menu features</source>
        <translation>Use the right mouse button to see the pop-up menu</translation>
    </message>
    <message>
        <source>Add fields one by one to the list</source>
        <translation>Add fields one by one to the list</translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to move them down</source>
        <translation>Mark one or more fields in the list to move them down</translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to move them up</source>
        <translation>Mark one or more fields in the list to move them up</translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to deletem them</source>
        <translation>Mark one or more fields in the list to delete them</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>CSV files without a header line cannot be used to create a database: the column names are read from the first line.</source>
        <translation>CSV files without a header line cannot be used to create a database: the column names are read from the first line.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Data file field must be informed</source>
        <translation>The data file field must be filled in</translation>
    </message>
    <message>
        <source>The Data file [ %1 ] is not found</source>
        <translation>The Data file [ %1 ] is not found</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Erase all fields from the list?
</source>
        <translation>Erase all fields from the list?
</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV File (*.csv)</translation>
    </message>
</context>
<context>
    <name>DataSetPropertiesContextMenu</name>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Show referred fields</source>
        <translation>Show referred fields</translation>
    </message>
    <message>
        <source>Show non referred fields</source>
        <translation>Show non-referred fields</translation>
    </message>
    <message>
        <source>Check values</source>
        <translation>Check values</translation>
    </message>
    <message>
        <source>Check maximum</source>
        <translation>Check maximum</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Refered fields: </source>
        <translation>Referred fields: </translation>
    </message>
    <message>
        <source>NO refered fields: </source>
        <translation>Non-referred fields: </translation>
    </message>
</context>
<context>
    <name>DataSetToolBar</name>
    <message>
        <source>Lookup Table Properties</source>
        <translation>Lookup Table Properties</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Please load a dictionary.</source>
        <translation>Please load a dictionary.</translation>
    </message>
    <message>
        <source>Spss - Please load a dictionary.</source>
        <translation>SPSS - Please load a dictionary.</translation>
    </message>
    <message>
        <source>CsPro - Please load a dictionary.</source>
        <translation>CSPro - Please load a dictionary.</translation>
    </message>
    <message>
        <source>Csv - Please load a dictionary.</source>
        <translation>CSV - Please load a dictionary.</translation>
    </message>
    <message>
        <source>Stata - Please load a dictionary.</source>
        <translation>STATA - Please load a dictionary.</translation>
    </message>
    <message>
        <source>SPSS Files (*.sav)</source>
        <translation>SPSS Files (*.sav)</translation>
    </message>
    <message>
        <source>Dictionary Files (*.dcf)</source>
        <translation>Dictionary Files (*.dcf)</translation>
    </message>
    <message>
        <source>STATA Files (*.dta)</source>
        <translation>STATA Files (*.dta)</translation>
    </message>
</context>
<context>
    <name>DataSetType</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Input file format (display only)</source>
        <translation>Input file format (display only)</translation>
    </message>
</context>
<context>
    <name>DataSourceLayout</name>
    <message>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>The file is not of the appropriate type or has no fields.</source>
        <translation>The file is not of the appropriate type or has no fields.</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Data source</translation>
    </message>
    <message>
        <source>The data source could not be opened.</source>
        <translation>The data source could not be opened.</translation>
    </message>
</context>
<context>
    <name>DataSourceVariableTab</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Relative position</source>
        <translation>Relative position</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>DatabaseToolWindow</name>
    <message>
        <source>Execution</source>
        <translation>Execution</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Load Scheme</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Save Scheme</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionary</translation>
    </message>
    <message>
        <source>Pivot Entity</source>
        <translation>Pivot Entity</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Output Folder</translation>
    </message>
    <message>
        <source>Select dictionary</source>
        <translation>Select dictionary</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Select output folder</translation>
    </message>
    <message>
        <source>Invalid pivot entity: </source>
        <translation>Invalid pivot entity: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>dictionary</source>
        <translation>dictionary</translation>
    </message>
    <message>
        <source>output folder</source>
        <translation>output folder</translation>
    </message>
    <message>
        <source>pivot entity</source>
        <translation>pivot entity</translation>
    </message>
</context>
<context>
    <name>Dictionary1TreeModelExtend</name>
    <message>
        <source>The node already exists</source>
        <translation>The node already exists</translation>
    </message>
</context>
<context>
    <name>DictionaryUtil</name>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
</context>
<context>
    <name>DicxConversionRun</name>
    <message>
        <source>Please enter the empty fields.</source>
        <translation>Please fill in the empty fields.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
    <message>
        <source>Convertion completed</source>
        <translation>Conversion completed</translation>
    </message>
</context>
<context>
    <name>DicxSchemeFile</name>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>Failed to create JSON doc.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>JSON is not an object.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>JSON object is empty.</translation>
    </message>
    <message>
        <source>The file does not correspond to a config DadAToJson</source>
        <translation>The file is not a DADA to JSON conversion scheme</translation>
    </message>
    <message>
        <source>The file does not correspond to a config configDicXToVxdb</source>
        <translation>The file is not a DICX to VXDB conversion scheme</translation>
    </message>
    <message>
        <source>Open file Convert DadAToJson</source>
        <translation>Open a DADA to JSON conversion scheme</translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation>Project (*.json);;</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
    <message>
        <source>Save Config DicxToVxdb</source>
        <translation>Save the DICX to VXDB conversion scheme</translation>
    </message>
    <message>
        <source>Vxdb Files (*.json)</source>
        <translation>Conversion Schemes (*.json)</translation>
    </message>
    <message>
        <source>Error saving json file</source>
        <translation>Error saving the JSON file</translation>
    </message>
    <message>
        <source>Schema saved</source>
        <translation>Schema saved</translation>
    </message>
</context>
<context>
    <name>DocumentationTab</name>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>DocumentationVariableTab</name>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
</context>
<context>
    <name>DownLoadWizard</name>
    <message>
        <source>Database Download</source>
        <translation>Database Download</translation>
    </message>
</context>
<context>
    <name>DownStep1</name>
    <message>
        <source>Step 1 - Define Output Database</source>
        <translation>Step 1 - Define Output Database</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Locate Selection files</translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation>Project (*.json);;</translation>
    </message>
    <message>
        <source>The file does not correspond to a configDownload</source>
        <translation>The file is not a download scheme</translation>
    </message>
</context>
<context>
    <name>DownStep2</name>
    <message>
        <source>Step 2 - Define Input Database Area Selection</source>
        <translation>Step 2 - Define Input Database Area Selection</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Invalid Dictionary</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Error validating Dictionary:</translation>
    </message>
</context>
<context>
    <name>DownStep3</name>
    <message>
        <source>Step 3 - Select Filters and Last selectable entity</source>
        <translation>Step 3 - Select Filters and Last Selectable Entity</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Invalid Dictionary</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Error validating Dictionary:</translation>
    </message>
    <message>
        <source>Make Entity Non Selectable</source>
        <translation>Make Entity Non-Selectable</translation>
    </message>
    <message>
        <source>Make Entity Selectable</source>
        <translation>Make Entity Selectable</translation>
    </message>
    <message>
        <source>Unmark to Delete</source>
        <translation>Unmark to Delete</translation>
    </message>
    <message>
        <source>Mark to Delete</source>
        <translation>Mark to Delete</translation>
    </message>
</context>
<context>
    <name>DownStep4</name>
    <message>
        <source>Step 4 - Select Variables</source>
        <translation>Step 4 - Select Variables</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Mark all</translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation>Unmark all</translation>
    </message>
    <message>
        <source>Mark all to all</source>
        <translation>Mark all in all entities</translation>
    </message>
    <message>
        <source>UnMark all to all</source>
        <translation>Unmark all in all entities</translation>
    </message>
</context>
<context>
    <name>DownStep5</name>
    <message>
        <source>Step 5 - Create download database</source>
        <translation>Step 5 - Create Download Database</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Save JSON</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>JSON Files (*.json)</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
</context>
<context>
    <name>DtoReportRunCreation</name>
    <message>
        <source>VorX Lookup Checking</source>
        <translation>VorX Lookup Checking</translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation>Lookup Identification</translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation>Lookup Label</translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation>Lookup File</translation>
    </message>
</context>
<context>
    <name>EntityAliasCheck</name>
    <message>
        <source>Entity name already exists</source>
        <translation>Entity name already exists</translation>
    </message>
    <message>
        <source>Entity name already exists as an alias name</source>
        <translation>Entity name already exists as an alias name</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Invalid string</translation>
    </message>
</context>
<context>
    <name>ExtendStep1</name>
    <message>
        <source>Step 1 - Select Secondar Database</source>
        <translation>Step 1 - Select Secondary Database</translation>
    </message>
    <message>
        <source>Primary Database</source>
        <translation>Primary Database</translation>
    </message>
    <message>
        <source>Secondary Database</source>
        <translation>Secondary Database</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Open Dictionary</translation>
    </message>
    <message>
        <source>Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)</source>
        <translation>Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
</context>
<context>
    <name>ExtendStep2</name>
    <message>
        <source>Step 2 - Extend Entities</source>
        <translation>Step 2 - Extend Entities</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Invalid Dictionary</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Error validating Dictionary:</translation>
    </message>
</context>
<context>
    <name>ExtendStep3</name>
    <message>
        <source>Step 3 - Select Variables</source>
        <translation>Step 3 - Select Variables</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Mark all</translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation>Unmark all</translation>
    </message>
</context>
<context>
    <name>ExtendWizard</name>
    <message>
        <source>VorX Extend Tools</source>
        <translation>VorX Extend Tool</translation>
    </message>
    <message>
        <source>In construction</source>
        <translation>Under construction</translation>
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
        <source>Define the directory in which, by default, all the files will be saved and all the temporary files will be created.</source>
        <translation>Define the directory in which, by default, all the files will be saved and all the temporary files will be created.</translation>
    </message>
    <message>
        <source>Search for the Output folder</source>
        <translation>Search for the Output folder</translation>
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
        <source>Application Language</source>
        <translation>Application Language</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>On Startup</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Output Directory</translation>
    </message>
    <message>
        <source>Buttons with menus</source>
        <translation>Buttons with menus</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Code variable</source>
        <translation>Code variable</translation>
    </message>
    <message>
        <source>Can be select</source>
        <translation>Can be selected</translation>
    </message>
    <message>
        <source>Label variable</source>
        <translation>Label variable</translation>
    </message>
    <message>
        <source>Weight variable</source>
        <translation>Weight variable</translation>
    </message>
    <message>
        <source>Is virtual</source>
        <translation>Is virtual</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Parent entity is not selectable</source>
        <translation>Parent entity is not selectable</translation>
    </message>
    <message>
        <source>Do not accept the selectable mark without having a string variable as a selection variable.</source>
        <translation>An entity cannot be marked as selectable without a string variable as its selection variable.</translation>
    </message>
</context>
<context>
    <name>GeneralVariablelTab</name>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>GuiConversionsBasis</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Main Window</translation>
    </message>
    <message>
        <source>Input Dictionary</source>
        <translation>Input Dictionary</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Output Folder</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Load Scheme</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Save Scheme</translation>
    </message>
    <message>
        <source>Entities   </source>
        <translation>Entities   </translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Generate SDC</source>
        <translation>Generate SDC</translation>
    </message>
    <message>
        <source>Encrypt database</source>
        <translation>Encrypt database</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Execution</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entities</translation>
    </message>
</context>
<context>
    <name>HelpToolBar</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>VorAdmin version: %1</source>
        <translation>VorAdmin version: %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>LookupTableProperties</name>
    <message>
        <source>Lookup Properties</source>
        <translation>Lookup Properties</translation>
    </message>
    <message>
        <source>Input files</source>
        <translation>Input files</translation>
    </message>
    <message>
        <source>Use the right button to see the popup menu features</source>
        <translation>Use the right mouse button to see the pop-up menu</translation>
    </message>
    <message>
        <source>Add a new table lookup entry</source>
        <translation>Add a new lookup table entry</translation>
    </message>
    <message>
        <source>Delete the File Lookup entry</source>
        <translation>Delete the lookup file entry</translation>
    </message>
    <message>
        <source>File Identification</source>
        <translation>File Identification</translation>
    </message>
    <message>
        <source>File identifier in the system</source>
        <translation>File identifier in the system</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>File label for documentation purposes</source>
        <translation>File label for documentation purposes</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Data File</translation>
    </message>
    <message>
        <source>Input data file for the loading process</source>
        <translation>Input data file for the loading process</translation>
    </message>
    <message>
        <source>Is found on disk</source>
        <translation>Is found on disk</translation>
    </message>
    <message>
        <source>Detects if the Source file is on the disk</source>
        <translation>Detects whether the source file is on the disk</translation>
    </message>
    <message>
        <source>Serch for the input data file</source>
        <translation>Search for the input data file</translation>
    </message>
    <message>
        <source>Lookup Separator field</source>
        <translation>Lookup Separator field</translation>
    </message>
    <message>
        <source>Define the existing separator character in the input file, between the key and the value</source>
        <translation>Define the separator character used in the input file between the key and the value</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Semi colon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Colon</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close the form making no changes to the loading process</source>
        <translation>Close the form making no changes to the loading process</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Are you sure you want to delete table lookup [</source>
        <translation>Are you sure you want to delete the lookup table [</translation>
    </message>
    <message>
        <source>] from the list</source>
        <translation>] from the list</translation>
    </message>
    <message>
        <source>Id Change</source>
        <translation>ID Change</translation>
    </message>
    <message>
        <source>Lookup Id already exists in the list</source>
        <translation>Lookup ID already exists in the list</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Frequency Field</source>
        <translation>Frequency Field</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translation>Consistency check</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>LookupProperties</source>
        <translation>Lookup Properties</translation>
    </message>
    <message>
        <source>Data File [</source>
        <translation>Data File [</translation>
    </message>
    <message>
        <source>] does not exist in lookup [</source>
        <translation>] does not exist in lookup [</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>  DATA BASE  </source>
        <translation>  DATABASE  </translation>
    </message>
    <message>
        <source>  DATASET DEFINITION  </source>
        <translation>  DATASET DEFINITION  </translation>
    </message>
    <message>
        <source>  TOOLS  </source>
        <translation>  TOOLS  </translation>
    </message>
    <message>
        <source>  UTILITIES  </source>
        <translation>  UTILITIES  </translation>
    </message>
    <message>
        <source> HELP </source>
        <translation> HELP </translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Main Window</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>The DataSetProperties file does not exist?</source>
        <translation>The dataset properties file does not exist.</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation>Cannot save file: </translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
    <message>
        <source>The definition of the dictionary object has been changed. Save Changes?
</source>
        <translation>The definition of the dictionary object has been changed. Save Changes?
</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>Project (*.json)</source>
        <translation>Project (*.json)</translation>
    </message>
    <message>
        <source>LookUp file: %1 does not exist. Do you want to load it?</source>
        <translation>Lookup file: %1 does not exist. Do you want to load it?</translation>
    </message>
    <message>
        <source>Open LookUp</source>
        <translation>Open Lookup</translation>
    </message>
    <message>
        <source>File (*.txt);;File (*.dat)</source>
        <translation>File (*.txt);;File (*.dat)</translation>
    </message>
    <message>
        <source>Error by saving JSON file</source>
        <translation>Error saving the JSON file</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Save JSON</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>JSON Files (*.json)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variables?
</source>
        <translation>Are you sure you want to delete the variables?
</translation>
    </message>
    <message>
        <source>Want to keep the lookups?
</source>
        <translation>Do you want to keep the lookups?
</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Run Creation</source>
        <translation>Run Creation</translation>
    </message>
    <message>
        <source>Consistency</source>
        <translation>Consistency</translation>
    </message>
    <message>
        <source>Bit Compression</source>
        <translation>Bit Compression</translation>
    </message>
    <message>
        <source>Data Organizer</source>
        <translation>Data Organizer</translation>
    </message>
    <message>
        <source>Prepare Files</source>
        <translation>Prepare Files</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Open or create a project first: the consistency check compares its dictionary with its data source and its creation settings.</source>
        <translation>Open or create a project first: the consistency check compares its dictionary with its data source and its creation settings.</translation>
    </message>
    <message>
        <source>Before/After</source>
        <translation>Before/After</translation>
    </message>
</context>
<context>
    <name>MergeWindow</name>
    <message>
        <source>Merge Database</source>
        <translation>Merge Database</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Databases</translation>
    </message>
    <message>
        <source>Databases size must be greater than 1</source>
        <translation>There must be more than one database</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Open database</translation>
    </message>
    <message>
        <source>Databases must be array</source>
        <translation>The databases must be a list</translation>
    </message>
    <message>
        <source>Dictionary must be .vxdb</source>
        <translation>Dictionary must be .vxdb</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Merge tool</source>
        <translation>Merge tool</translation>
    </message>
    <message>
        <source>Merge complete</source>
        <translation>Merge complete</translation>
    </message>
    <message>
        <source>Add Database...</source>
        <translation>Add Database...</translation>
    </message>
    <message>
        <source>Choose a database to add to the list</source>
        <translation>Choose a database to add to the list</translation>
    </message>
    <message>
        <source>Remove Database</source>
        <translation>Remove Database</translation>
    </message>
    <message>
        <source>Remove the selected database from the list</source>
        <translation>Remove the selected database from the list</translation>
    </message>
</context>
<context>
    <name>ProcessPage</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>No messages</translation>
    </message>
    <message>
        <source>Only error messages</source>
        <translation>Only error messages</translation>
    </message>
    <message>
        <source>All messages</source>
        <translation>All messages</translation>
    </message>
    <message>
        <source>Maximum messages</source>
        <translation>Maximum messages</translation>
    </message>
    <message>
        <source>Maximum warning and error messages to be shown</source>
        <translation>Maximum warning and error messages to be shown</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Safety</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>ProjectCreationCheck</name>
    <message>
        <source>The CSV data source has no header line, so its fields have no names</source>
        <translation>The CSV data source has no header line, so its fields have no names</translation>
    </message>
    <message>
        <source>An entity has no name</source>
        <translation>An entity has no name</translation>
    </message>
    <message>
        <source>Entity name %1 is repeated</source>
        <translation>Entity name %1 is repeated</translation>
    </message>
    <message>
        <source>Entity %1: variable name %2 is repeated</source>
        <translation>Entity %1: variable name %2 is repeated</translation>
    </message>
    <message>
        <source>Entity %1: a variable has no name</source>
        <translation>Entity %1: a variable has no name</translation>
    </message>
    <message>
        <source>Entity %1, variable %2: type &quot;%3&quot; is unknown</source>
        <translation>Entity %1, variable %2: type &quot;%3&quot; is unknown</translation>
    </message>
    <message>
        <source>Entity %1, variable %2: field length %3 is above %4</source>
        <translation>Entity %1, variable %2: field length %3 is above %4</translation>
    </message>
    <message>
        <source>Entity %1, variable %2: code &quot;%3&quot; does not fit the type %4</source>
        <translation>Entity %1, variable %2: code &quot;%3&quot; does not fit the type %4</translation>
    </message>
    <message>
        <source>Entity %1 is selectable and has no code variable</source>
        <translation>Entity %1 is selectable and has no code variable</translation>
    </message>
    <message>
        <source>Entity %1: code variable %2 is not a STRING</source>
        <translation>Entity %1: code variable %2 is not a STRING</translation>
    </message>
    <message>
        <source>Entity %1: code variable %2 is not one of its variables</source>
        <translation>Entity %1: code variable %2 is not one of its variables</translation>
    </message>
    <message>
        <source>Entity %1: label variable %2 is not one of its variables</source>
        <translation>Entity %1: label variable %2 is not one of its variables</translation>
    </message>
    <message>
        <source>Entity %1: weight variable %2 is not one of its variables</source>
        <translation>Entity %1: weight variable %2 is not one of its variables</translation>
    </message>
    <message>
        <source>The dictionary has no root entity</source>
        <translation>The dictionary has no root entity</translation>
    </message>
    <message>
        <source>Dictionary path does not exist:
</source>
        <translation>Dictionary path does not exist:
</translation>
    </message>
    <message>
        <source>The source file does not exist:
</source>
        <translation>The source file does not exist:
</translation>
    </message>
    <message>
        <source>The folder to save the source database does not exist:
</source>
        <translation>The folder to save the source database does not exist:
</translation>
    </message>
    <message>
        <source>The lockup file does not exist:
</source>
        <translation>The lookup file does not exist:
</translation>
    </message>
    <message>
        <source>Validation errors</source>
        <translation>Validation errors</translation>
    </message>
    <message>
        <source>Successful validation</source>
        <translation>Successful validation</translation>
    </message>
</context>
<context>
    <name>ProjectFileReader</name>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>Failed to create JSON doc.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>JSON is not an object.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>JSON object is empty.</translation>
    </message>
    <message>
        <source>The file does not correspond to a schema</source>
        <translation>The file is not a scheme</translation>
    </message>
    <message>
        <source>Informative blog</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Wrong DataSet definition file. Do you want to select a new file?
</source>
        <translation>Wrong dataset definition file. Do you want to select a new file?
</translation>
    </message>
    <message>
        <source>It is an engine dictionary. A project is the same file with the member &quot;type&quot;: &quot;scheme&quot; in its top-level object: add that member to open it as a project.</source>
        <translation>It is an engine dictionary. A project is the same file with the member &quot;type&quot;: &quot;scheme&quot; in its top-level object: add that member to open it as a project.</translation>
    </message>
</context>
<context>
    <name>ProjectFileWriter</name>
    <message>
        <source>The project was saved. Creating a database from it will refuse or ignore:</source>
        <translation>The project was saved. Creating a database from it will refuse or ignore:</translation>
    </message>
</context>
<context>
    <name>QAbstractItemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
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
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>The typed character string already exists</source>
        <translation>The typed character string already exists</translation>
    </message>
    <message>
        <source>The typed character string already exists as the alias of a variable</source>
        <translation>The typed character string already exists as the alias of a variable</translation>
    </message>
    <message>
        <source>The value already exists as the name/alias of a variable alias </source>
        <translation>The value already exists as the name or alias of a variable </translation>
    </message>
    <message>
        <source>The value already exists as the name-entity/name-variable/alias</source>
        <translation>The value already exists as an entity name, a variable name or an alias</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Invalid string</translation>
    </message>
    <message>
        <source>A lookup variable can only go to a selectable entity.</source>
        <translation>A lookup variable can only go to a selectable entity.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>QCloseDockWidget</name>
    <message>
        <source>Dictionary</source>
        <translation>Dictionary</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
    <message>
        <source>Load Schema</source>
        <translation>Load Schema</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Error opening file</translation>
    </message>
    <message>
        <source>Invalid JSON structure</source>
        <translation>Invalid JSON structure</translation>
    </message>
    <message>
        <source>Save Schema</source>
        <translation>Save Schema</translation>
    </message>
    <message>
        <source>Schema saved</source>
        <translation>Schema saved</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist: </source>
        <translation>File doesn&apos;t exist: </translation>
    </message>
    <message>
        <source>Folder doesn&apos;t exist: </source>
        <translation>Folder doesn&apos;t exist: </translation>
    </message>
    <message>
        <source>Missing: </source>
        <translation>Missing: </translation>
    </message>
</context>
<context>
    <name>ReportCreateBdd</name>
    <message>
        <source>VorX Create BD Report</source>
        <translation>VorX Database Creation Report</translation>
    </message>
    <message>
        <source>VorX Create BDD Report</source>
        <translation>VorX Database Creation Report</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation>Save Report to File</translation>
    </message>
</context>
<context>
    <name>ReportCreateBddExporter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportLookup</name>
    <message>
        <source>VorX Lookup Checking</source>
        <translation>VorX Lookup Checking</translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation>Lookup Identification</translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation>Lookup Label</translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation>Lookup File</translation>
    </message>
</context>
<context>
    <name>ReportLookups</name>
    <message>
        <source>VorX Dictionary Report</source>
        <translation>VorX Dictionary Report</translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation>Lookup Identification</translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation>Lookup Label</translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation>Lookup File</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Error Message</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>No error messages</source>
        <translation>No error messages</translation>
    </message>
    <message>
        <source>Lookup Report</source>
        <translation>Lookup Report</translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation>Save Report to File</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation>Excel (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>ReportLookupsExporter</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Cannot write %1</translation>
    </message>
</context>
<context>
    <name>RunCreateDataSourcePage</name>
    <message>
        <source>Step 2.- Define Input file</source>
        <translation>Step 2 - Define Input File</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Data source</translation>
    </message>
    <message>
        <source>Original data file</source>
        <translation>Original data file</translation>
    </message>
    <message>
        <source>Select data file</source>
        <translation>Select data file</translation>
    </message>
    <message>
        <source>Project (*.dat)</source>
        <translation>Project (*.dat)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV Files (*.csv)</translation>
    </message>
    <message>
        <source>SPSS Files (*.sav)</source>
        <translation>SPSS Files (*.sav)</translation>
    </message>
    <message>
        <source>STATA Files (*.dta)</source>
        <translation>STATA Files (*.dta)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
</context>
<context>
    <name>RunCreateFinishPage</name>
    <message>
        <source>Finish- Generate Database</source>
        <translation>Finish - Generate Database</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Not aplicable and invalid in range</source>
        <translation>Not applicable and invalid in range</translation>
    </message>
    <message>
        <source>No range in the generation</source>
        <translation>No range in the generation</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Save Scheme</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Save JSON</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>JSON Files (*.json)</translation>
    </message>
    <message>
        <source>The database was created, but its report could not be opened: %1</source>
        <translation>The database was created, but its report could not be opened: %1</translation>
    </message>
    <message>
        <source>The creation could not go on: %1

Check the project and the creation settings, then try again. No database was written.</source>
        <translation>The creation could not go on: %1

Check the project and the creation settings, then try again. No database was written.</translation>
    </message>
    <message>
        <source>The database has no name yet: give it one on the first page.</source>
        <translation>The database has no name yet: give it one on the first page.</translation>
    </message>
    <message>
        <source>The database will be written to %1</source>
        <translation>The database will be written to %1</translation>
    </message>
    <message>
        <source>VorX database creation - Creation report</source>
        <translation>VorX database creation - Creation report</translation>
    </message>
    <message>
        <source>The scheme could not be saved: %1

Check the file and its folder, then save again.</source>
        <translation>The scheme could not be saved: %1

Check the file and its folder, then save again.</translation>
    </message>
</context>
<context>
    <name>RunCreateSelectVariablesPage</name>
    <message>
        <source>Step 3.- Select Entities/Variables</source>
        <translation>Step 3 - Select Entities/Variables</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Selected variables</source>
        <translation>Selected variables</translation>
    </message>
    <message>
        <source>Mark all to all</source>
        <translation>Mark all in all entities</translation>
    </message>
    <message>
        <source>UnMark all to all</source>
        <translation>Unmark all in all entities</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Mark all</translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation>Unmark all</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entities</translation>
    </message>
    <message>
        <source>Code file</source>
        <translation>Code file</translation>
    </message>
    <message>
        <source>SDC</source>
        <translation>SDC</translation>
    </message>
    <message>
        <source>Create compound code</source>
        <translation>Create compound code</translation>
    </message>
    <message>
        <source>Check data sequence</source>
        <translation>Check data sequence</translation>
    </message>
    <message>
        <source>Break on record type</source>
        <translation>Break on record type</translation>
    </message>
    <message>
        <source>All checked</source>
        <translation>All checked</translation>
    </message>
    <message>
        <source>All unchecked</source>
        <translation>All unchecked</translation>
    </message>
</context>
<context>
    <name>RuncreateDbParameters</name>
    <message>
        <source>Step 1 - Define database parameters</source>
        <translation>Step 1 - Define database parameters</translation>
    </message>
    <message>
        <source>Project file location</source>
        <translation>Project file location</translation>
    </message>
    <message>
        <source>Run by Scheme</source>
        <translation>Run by Scheme</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Load Scheme</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Please load a dictionary.</source>
        <translation>Please load a dictionary.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>Failed to create JSON doc.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>JSON is not an object.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>JSON object is empty.</translation>
    </message>
    <message>
        <source>The file does not correspond to a schema</source>
        <translation>The file is not a scheme</translation>
    </message>
    <message>
        <source>Open file Run Creation</source>
        <translation>Open Run Creation File</translation>
    </message>
    <message>
        <source>Project (*.json)</source>
        <translation>Project (*.json)</translation>
    </message>
</context>
<context>
    <name>Runcreation</name>
    <message>
        <source>Database Generation</source>
        <translation>Database Generation</translation>
    </message>
    <message>
        <source>The wizard could not do this step: %1

Check the project and this page&apos;s settings, then try again.</source>
        <translation>The wizard could not do this step: %1

Check the project and this page&apos;s settings, then try again.</translation>
    </message>
</context>
<context>
    <name>SelectorLanguageDlg</name>
    <message>
        <source>Select Language</source>
        <translation>Select Language</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>SourceFieldPropertiesFrm</name>
    <message>
        <source>Source field properties</source>
        <translation>Source field properties</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Field type</source>
        <translation>Field type</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Source field</source>
        <translation>Source field</translation>
    </message>
    <message>
        <source>Value labels</source>
        <translation>Value labels</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Code value and labels for the categories (display only)</source>
        <translation>Code value and labels for the categories (display only)</translation>
    </message>
</context>
<context>
    <name>SourceFileSetProperties</name>
    <message>
        <source>Dataset Type</source>
        <translation>Dataset Type</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>Data File (from the DADA file)</source>
        <translation>Data File (from the DADA file)</translation>
    </message>
    <message>
        <source>SPSS Files (*.sav)</source>
        <translation>SPSS Files (*.sav)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>STATA Files (*.dta)</source>
        <translation>STATA Files (*.dta)</translation>
    </message>
    <message>
        <source>Dataset Dictionary File</source>
        <translation>Dataset Dictionary File</translation>
    </message>
    <message>
        <source>Dictionary Files (*.dcf)</source>
        <translation>Dictionary Files (*.dcf)</translation>
    </message>
</context>
<context>
    <name>SplitDialog</name>
    <message>
        <source>Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)</source>
        <translation>Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Open Dictionary</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Save JSON</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>JSON Files (*.json)</translation>
    </message>
    <message>
        <source>Error saving json file</source>
        <translation>Error saving the JSON file</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Locate Selection files</translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation>Project (*.json);;</translation>
    </message>
    <message>
        <source>The file does not correspond to a split</source>
        <translation>The file is not a split scheme</translation>
    </message>
    <message>
        <source>The file does not correspond</source>
        <translation>The file is not of the expected kind</translation>
    </message>
    <message>
        <source>In construction</source>
        <translation>Under construction</translation>
    </message>
    <message>
        <source>Input Dictionary Filename</source>
        <translation>Input Dictionary Filename</translation>
    </message>
    <message>
        <source>Output Folder Name</source>
        <translation>Output Folder Name</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Use sampling</source>
        <translation>Use sampling</translation>
    </message>
    <message>
        <source>Use download selection</source>
        <translation>Use download selection</translation>
    </message>
    <message>
        <source>Sampling Scheme</source>
        <translation>Sampling Scheme</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>1 out oe every X</source>
        <translation>1 out of every X</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Restart sampling</source>
        <translation>Restart sampling</translation>
    </message>
    <message>
        <source>Keep multidiciplinary entoties</source>
        <translation>Keep multidisciplinary entities</translation>
    </message>
    <message>
        <source>Download Selection</source>
        <translation>Download Selection</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Load Scheme</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Save Scheme</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TCSPro</name>
    <message>
        <source>Caution</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>&lt;b&gt;A decimal number was found&lt;/b&gt;</source>
        <translation>&lt;b&gt;A decimal number was found&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Would you like to convert it to an integer number?</source>
        <translation>Would you like to convert it to an integer number?</translation>
    </message>
</context>
<context>
    <name>TabDialogEntityProperties</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Properties of %1</source>
        <translation>Properties of %1</translation>
    </message>
    <message>
        <source>Entity definition has been modified. Save changes?
</source>
        <translation>Entity definition has been modified. Save changes?
</translation>
    </message>
</context>
<context>
    <name>TabDialogVariableProperties</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Thecnical specification</source>
        <translation>Technical specification</translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation>Data Source</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Properties of %1</source>
        <translation>Properties of %1</translation>
    </message>
    <message>
        <source>Variable definition has been modified. Save changes?
</source>
        <translation>Variable definition has been modified. Save changes?
</translation>
    </message>
</context>
<context>
    <name>TecnicalVariableTab</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Not aplicable</source>
        <translation>Not applicable</translation>
    </message>
    <message>
        <source>Missing value</source>
        <translation>Missing value</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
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
        <source>Decimals</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>TfrmDictionary</name>
    <message>
        <source>...New</source>
        <translation>...New</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Quick View</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Rename entity</source>
        <translation>Rename entity</translation>
    </message>
    <message>
        <source>Add child entity</source>
        <translation>Add child entity</translation>
    </message>
    <message>
        <source>Insert brother entity</source>
        <translation>Insert brother entity</translation>
    </message>
    <message>
        <source>Delete entity</source>
        <translation>Delete entity</translation>
    </message>
    <message>
        <source>Cut branch</source>
        <translation>Cut branch</translation>
    </message>
    <message>
        <source>Paste branch under</source>
        <translation>Paste branch under</translation>
    </message>
    <message>
        <source>Paste branch over</source>
        <translation>Paste branch over</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Selectable entity</source>
        <translation>Selectable entity</translation>
    </message>
    <message>
        <source>Check values</source>
        <translation>Check values</translation>
    </message>
    <message>
        <source>Check maximum</source>
        <translation>Check maximum</translation>
    </message>
    <message>
        <source>Database information</source>
        <translation>Database information</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Confirmation screen</source>
        <translation>Confirmation screen</translation>
    </message>
    <message>
        <source>Do you want to delete the variable?</source>
        <translation>Do you want to delete the variable?</translation>
    </message>
    <message>
        <source>Rename variable</source>
        <translation>Rename variable</translation>
    </message>
    <message>
        <source>Delete select variables</source>
        <translation>Delete selected variables</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Wrong type:</source>
        <translation>Wrong type:</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Status Bar</translation>
    </message>
</context>
<context>
    <name>ToolsReport</name>
    <message>
        <source>The report is not written to files.</source>
        <translation>The report is not written to files.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
</context>
<context>
    <name>ToolsToolBar</name>
    <message>
        <source>Convert</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Consolidate</source>
        <translation>Consolidate</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Extend</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Append</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Open Dictionary</translation>
    </message>
    <message>
        <source>Vor7 Dictionary (*.dicx *.dicX *.DICX);;New Dictionary (*.vxdb)</source>
        <translation>Vor7 Dictionary (*.dicx *.dicX *.DICX);;New Dictionary (*.vxdb)</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
    <message>
        <source>Old BDD Vor7</source>
        <translation>Old Vor7 database</translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation>New VorX database</translation>
    </message>
    <message>
        <source>Old dictionary</source>
        <translation>Old dictionary</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>New dictionary</translation>
    </message>
    <message>
        <source>Old ASCII dictionary</source>
        <translation>Old ASCII dictionary</translation>
    </message>
    <message>
        <source>Data dictionary</source>
        <translation>Data dictionary</translation>
    </message>
    <message>
        <source>CSPro layout</source>
        <translation>CSPro layout</translation>
    </message>
    <message>
        <source>Old create schema</source>
        <translation>Old create schema</translation>
    </message>
    <message>
        <source>New create schema</source>
        <translation>New create schema</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionary</translation>
    </message>
    <message>
        <source>Generation schema</source>
        <translation>Generation schema</translation>
    </message>
    <message>
        <source>Old format</source>
        <translation>Old format</translation>
    </message>
    <message>
        <source>Old ASCII format</source>
        <translation>Old ASCII format</translation>
    </message>
    <message>
        <source>plain or encrypted</source>
        <translation>plain or encrypted</translation>
    </message>
    <message>
        <source>with the entity report</source>
        <translation>with the entity report</translation>
    </message>
</context>
<context>
    <name>ValidateExistPath</name>
    <message>
        <source>File: %1 does not exist. Do you want to load it?</source>
        <translation>File: %1 does not exist. Do you want to load it?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Path: %1 does not exist. Do you want to load it?</source>
        <translation>Path: %1 does not exist. Do you want to load it?</translation>
    </message>
</context>
<context>
    <name>VariableFieldCheck</name>
    <message>
        <source>The value already exists</source>
        <translation>The value already exists</translation>
    </message>
    <message>
        <source>The value already exists as the name of a variable alias </source>
        <translation>The value already exists as the alias of a variable </translation>
    </message>
    <message>
        <source>The value already exists as the name of entity</source>
        <translation>The value already exists as the name of an entity</translation>
    </message>
    <message>
        <source>The value already exists as the alias of entity</source>
        <translation>The value already exists as the alias of an entity</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Invalid string</translation>
    </message>
    <message>
        <source>The value already exists as the group of entity</source>
        <translation>The value already exists as the group of an entity</translation>
    </message>
</context>
<context>
    <name>VariableFilePickUp</name>
    <message>
        <source>Input data file for the loading process</source>
        <translation>Input data file for the loading process</translation>
    </message>
    <message>
        <source>Is found on disk</source>
        <translation>Is found on disk</translation>
    </message>
    <message>
        <source>Serch for the input data file</source>
        <translation>Search for the input data file</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 sending event</translation>
    </message>
</context>
<context>
    <name>VariablesDock</name>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filter...</translation>
    </message>
</context>
<context>
    <name>dictionaryTreeModel</name>
    <message>
        <source>Entity name already exists as a group name</source>
        <translation>Entity name already exists as a group name</translation>
    </message>
    <message>
        <source>Entity name already exists</source>
        <translation>Entity name already exists</translation>
    </message>
    <message>
        <source>Entity name already exists as an alias name</source>
        <translation>Entity name already exists as an alias name</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Invalid string</translation>
    </message>
    <message>
        <source>Chain with length greater than 50</source>
        <translation>Text longer than 50 characters</translation>
    </message>
</context>
</TS>
