<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Tamaño por defecto</translation>
    </message>
    <message>
        <source>Default size for a string variable if it was not informed</source>
        <translation>Tamaño por defecto de una variable de texto cuando no se indica</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Tabla de búsqueda</translation>
    </message>
    <message>
        <source>Lookup Separator</source>
        <translation>Separador de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semi colon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dos puntos</translation>
    </message>
    <message>
        <source>Maximum lookup entries</source>
        <translation>Máximo de entradas de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Maximum number of cases in the lookup file to use the fast load</source>
        <translation>Número máximo de casos del archivo de búsqueda para usar la carga rápida</translation>
    </message>
</context>
<context>
    <name>AppProperties</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard any changes, if any, and return to the main form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Data source file is not of the appropriate type or has no fields</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppendWindow</name>
    <message>
        <source>Append Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot Entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary must be .vxdb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid pivot entity: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseReport</name>
    <message>
        <source>This window writes no report: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseTab</name>
    <message>
        <source>The sum of the length of the field with the relative position is greater than the length of the variable.</source>
        <translation type="unfinished"></translation>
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
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
</context>
<context>
    <name>ConsolidateWindow</name>
    <message>
        <source>Consolidate Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consolidate progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consolidate tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consolidate complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionReportTable</name>
    <message>
        <source>Conversion Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertDadaToJson</name>
    <message>
        <source>Old BDD Vor7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Dictionary Vor7 File for input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BDD Vor7 files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start convertion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertDadaToWip</name>
    <message>
        <source>Return new Create schema </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a V+TB Create Schema File for output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V + TB WIP files </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertDdfToDcf</name>
    <message>
        <source>Tarvel data dictionary </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSPro layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a V + TB DDF File for input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V + TB DDF files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a CsPro DCF File for output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CsPro DCF Files </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertDicToDicx</name>
    <message>
        <source>Old dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a V + TB Database Dictionary File for input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V + TB DIC files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a Vor7 Database Dictionary File for output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertDicxToDada</name>
    <message>
        <source>Dictionary </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generation Schema </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertDicxToDic</name>
    <message>
        <source>Return new dictionary </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old format </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a V+TB Dictionary File for output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V + TB DIC files </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertDicxToVxdb</name>
    <message>
        <source>Old BDD Vor7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Dictionary Vor7 File for input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BDD Vor7 files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertion progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input  database: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output  database: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertDicxToWxp</name>
    <message>
        <source>Return new dictionary </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old ASCII format </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a V+TB Dictionary File in Ascii format for output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V+TB WXP files </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertWindow</name>
    <message>
        <source>Convert Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate SDC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary must be .dicx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel convertion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertWipToDada</name>
    <message>
        <source>Old Create schema </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a V + TB Create Schema File for input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V + TB WIP files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertWpxToDicx</name>
    <message>
        <source>Old ASCII dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a V + TB Dictionary File in Ascii format for input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V + TB WXP files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a Vor7 Database Dictionary File for output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreationProgress</name>
    <message>
        <source>Compilando...</source>
        <translation>Compilando...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CsProsetproperties</name>
    <message>
        <source>Dataset Dictionary File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary Files (*.dcf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Record Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record type position in the input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record type length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record type value for this record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record types list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Csvsetproperties</name>
    <message>
        <source>Data File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Separator File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define the separator character for the csv generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semi colon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dos puntos</translation>
    </message>
    <message>
        <source>Load Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file has a header record with the files names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from Datafile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the list from the header in the data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the list from a text file with one line for each file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>CSV Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the right button to see the popup menu features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add fields one by one to the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to move them down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to move them up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to deletem them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files without a header line cannot be used to create a database: the column names are read from the first line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Data file field must be informed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Data file [ %1 ] is not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Erase all fields from the list?
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataSetPropertiesContextMenu</name>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Show referred fields</source>
        <translation>Mostrar los campos referidos</translation>
    </message>
    <message>
        <source>Show non referred fields</source>
        <translation>Mostrar los campos no referidos</translation>
    </message>
    <message>
        <source>Check values</source>
        <translation>Comprobar los valores</translation>
    </message>
    <message>
        <source>Check maximum</source>
        <translation>Comprobar el máximo</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Refered fields: </source>
        <translation>Campos referidos: </translation>
    </message>
    <message>
        <source>NO refered fields: </source>
        <translation>Campos NO referidos: </translation>
    </message>
</context>
<context>
    <name>DataSetToolBar</name>
    <message>
        <source>Lookup Table Properties</source>
        <translation>Propiedades de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Please load a dictionary.</source>
        <translation>Por favor, cargue un diccionario.</translation>
    </message>
    <message>
        <source>Spss - Please load a dictionary.</source>
        <translation>Spss - Por favor, cargue un diccionario.</translation>
    </message>
    <message>
        <source>CsPro - Please load a dictionary.</source>
        <translation>CsPro - Por favor, cargue un diccionario.</translation>
    </message>
    <message>
        <source>Csv - Please load a dictionary.</source>
        <translation>Csv - Por favor, cargue un diccionario.</translation>
    </message>
    <message>
        <source>Stata - Please load a dictionary.</source>
        <translation>Stata - Por favor, cargue un diccionario.</translation>
    </message>
</context>
<context>
    <name>DataSetType</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Input file format (display only)</source>
        <translation>Formato del archivo de entrada (solo visualización)</translation>
    </message>
</context>
<context>
    <name>DataSourceVariableTab</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseToolWindow</name>
    <message>
        <source>Execution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>Dictionary1TreeModelExtend</name>
    <message>
        <source>The node already exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DictionaryUtil</name>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
</context>
<context>
    <name>DicxConversionRun</name>
    <message>
        <source>Please enter the empty fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
    <message>
        <source>Convertion completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DicxSchemeFile</name>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not correspond to a config DadAToJson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not correspond to a config configDicXToVxdb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file Convert DadAToJson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
    <message>
        <source>Save Config DicxToVxdb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vxdb Files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving json file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schema saved</source>
        <translation>Esquema guardado</translation>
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
        <translation>Marca</translation>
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
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
</context>
<context>
    <name>DownLoadWizard</name>
    <message>
        <source>Database Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownStep1</name>
    <message>
        <source>Step 1 - Define Output Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not correspond to a configDownload</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownStep2</name>
    <message>
        <source>Step 2 - Define Input Database Area Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Diccionario no válido</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Error al validar el diccionario:</translation>
    </message>
</context>
<context>
    <name>DownStep3</name>
    <message>
        <source>Step 3 - Select Filters and Last selectable entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Diccionario no válido</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Error al validar el diccionario:</translation>
    </message>
    <message>
        <source>Make Entity Non Selectable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Entity Selectable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark to Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark to Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownStep4</name>
    <message>
        <source>Step 4 - Select Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark all to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnMark all to all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownStep5</name>
    <message>
        <source>Step 5 - Create download database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Guardar json</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>Archivos json (*.json)</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
</context>
<context>
    <name>DtoReportRunCreation</name>
    <message>
        <source>VorX Lookup Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntityAliasCheck</name>
    <message>
        <source>Entity name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity name already exists as an alias name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtendStep1</name>
    <message>
        <source>Step 1 - Select Secondar Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Abrir diccionario</translation>
    </message>
    <message>
        <source>Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
</context>
<context>
    <name>ExtendStep2</name>
    <message>
        <source>Step 2 - Extend Entities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Diccionario no válido</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Error al validar el diccionario:</translation>
    </message>
</context>
<context>
    <name>ExtendStep3</name>
    <message>
        <source>Step 3 - Select Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtendWizard</name>
    <message>
        <source>VorX Extend Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In construction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Code variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can be select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is virtual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent entity is not selectable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not accept the selectable mark without having a string variable as a selection variable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralVariablelTab</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuiConversionsBasis</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Input Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entities   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Generate SDC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpToolBar</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>LookupTableProperties</name>
    <message>
        <source>Lookup Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the right button to see the popup menu features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new table lookup entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the File Lookup entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File identifier in the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>File label for documentation purposes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input data file for the loading process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is found on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detects if the Source file is on the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serch for the input data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup Separator field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define the existing separator character in the input file, between the key and the value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semi colon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dos puntos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the form making no changes to the loading process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete table lookup [</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>] from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup Id already exists in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Frequency Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LookupProperties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data File [</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>] does not exist in lookup [</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>  DATA BASE  </source>
        <translation>  BASE DE DATOS  </translation>
    </message>
    <message>
        <source>  DATASET DEFINITION  </source>
        <translation>  DEFINICIÓN DE DATOS  </translation>
    </message>
    <message>
        <source>  TOOLS  </source>
        <translation>  HERRAMIENTAS  </translation>
    </message>
    <message>
        <source>  UTILITIES  </source>
        <translation>  UTILIDADES  </translation>
    </message>
    <message>
        <source> HELP </source>
        <translation> AYUDA </translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>The DataSetProperties file does not exist?</source>
        <translation>¿No existe el archivo de propiedades del conjunto de datos?</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation>No se puede guardar el archivo: </translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
    <message>
        <source>The definition of the dictionary object has been changed. Save Changes?
</source>
        <translation>La definición del diccionario ha cambiado. ¿Guardar los cambios?
</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Project (*.json)</source>
        <translation>Proyecto (*.json)</translation>
    </message>
    <message>
        <source>LookUp file: %1 does not exist. Do you want to load it?</source>
        <translation>El archivo de búsqueda %1 no existe. ¿Desea cargarlo?</translation>
    </message>
    <message>
        <source>Open LookUp</source>
        <translation>Abrir tabla de búsqueda</translation>
    </message>
    <message>
        <source>File (*.txt);;File (*.dat)</source>
        <translation>Archivo (*.txt);;Archivo (*.dat)</translation>
    </message>
    <message>
        <source>Error by saving JSON file</source>
        <translation>Error al guardar el archivo JSON</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Guardar json</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>Archivos json (*.json)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variables?
</source>
        <translation>¿Seguro que quiere borrar las variables?
</translation>
    </message>
    <message>
        <source>Want to keep the lookups?
</source>
        <translation>¿Desea conservar las tablas de búsqueda?
</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Run Creation</source>
        <translation>Ejecutar la creación</translation>
    </message>
    <message>
        <source>Consistency</source>
        <translation>Consistencia</translation>
    </message>
    <message>
        <source>Bit Compression</source>
        <translation>Compresión de bits</translation>
    </message>
    <message>
        <source>Before _After</source>
        <translation>Antes _Después</translation>
    </message>
    <message>
        <source>Data Organizer</source>
        <translation>Organizador de datos</translation>
    </message>
    <message>
        <source>Prepare Files</source>
        <translation>Preparar archivos</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
</context>
<context>
    <name>MergeWindow</name>
    <message>
        <source>Merge Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot Entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databases size must be greater than 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databases must be array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary must be .vxdb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid pivot entity: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessPage</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Sin mensajes</translation>
    </message>
    <message>
        <source>Only error messages</source>
        <translation>Solo mensajes de error</translation>
    </message>
    <message>
        <source>All messages</source>
        <translation>Todos los mensajes</translation>
    </message>
    <message>
        <source>Maximum messages</source>
        <translation>Máximo de mensajes</translation>
    </message>
    <message>
        <source>Maximum warning and error messages to be shown</source>
        <translation>Máximo de mensajes de advertencia y de error que se muestran</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
</context>
<context>
    <name>ProjectCreationCheck</name>
    <message>
        <source>The CSV data source has no header line, so its fields have no names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An entity has no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity name %1 is repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity %1: variable name %2 is repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity %1: a variable has no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity %1, variable %2: type &quot;%3&quot; is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity %1, variable %2: field length %3 is above %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity %1, variable %2: code &quot;%3&quot; does not fit the type %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity %1 is selectable and has no code variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity %1: code variable %2 is not a STRING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity %1: code variable %2 is not one of its variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity %1: label variable %2 is not one of its variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity %1: weight variable %2 is not one of its variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary has no root entity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectFileReader</name>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not correspond to a schema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informative blog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong DataSet definition file. Do you want to select a new file?
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectFileWriter</name>
    <message>
        <source>The project was saved. Creating a database from it will refuse or ignore:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAbstractItemModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>The typed character string already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The typed character string already exists as the alias of a variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value already exists as the name/alias of a variable alias </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value already exists as the name-entity/name-variable/alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
    <message>
        <source>Load Schema</source>
        <translation>Cargar esquema</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>Invalid JSON structure</source>
        <translation>Estructura JSON no válida</translation>
    </message>
    <message>
        <source>Save Schema</source>
        <translation>Guardar esquema</translation>
    </message>
    <message>
        <source>Schema saved</source>
        <translation>Esquema guardado</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist: </source>
        <translation>El archivo no existe: </translation>
    </message>
    <message>
        <source>Folder doesn&apos;t exist: </source>
        <translation>La carpeta no existe: </translation>
    </message>
    <message>
        <source>Missing: </source>
        <translation>Falta: </translation>
    </message>
</context>
<context>
    <name>ReportCreateBdd</name>
    <message>
        <source>Entity/Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registers/Valid values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer/Data File/Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VorX Create BD Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Término</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entidad/Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registros/Valores Válidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se aplica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puntero/Archivo de Datos/Filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VorX Create BDD Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCreateBddExporter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Término</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entidad/Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registros/Valores Válidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se aplica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puntero/Archivo de Datos/Filtro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportLookup</name>
    <message>
        <source>VorX Lookup Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportLookups</name>
    <message>
        <source>VorX Dictionary Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No error messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportLookupsExporter</name>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunCreateDataSourcePage</name>
    <message>
        <source>Step 2.- Define Input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project (*.dat)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunCreateFinishPage</name>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
    <message>
        <source>Finish- Generate Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not aplicable and invalid in range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No range in the generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Guardar json</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>Archivos json (*.json)</translation>
    </message>
</context>
<context>
    <name>RunCreateSelectVariablesPage</name>
    <message>
        <source>Step 3.- Select Entities/Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Selected variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark all to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnMark all to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create compound code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check data sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break on record type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All unchecked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuncreateDbParameters</name>
    <message>
        <source>Step 1 - Define database parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project file location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run by Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Please load a dictionary.</source>
        <translation>Por favor, cargue un diccionario.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not correspond to a schema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file Run Creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project (*.json)</source>
        <translation>Proyecto (*.json)</translation>
    </message>
</context>
<context>
    <name>Runcreation</name>
    <message>
        <source>Database Generation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectorLanguageDlg</name>
    <message>
        <source>Select Language</source>
        <translation>Seleccione el idioma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>SourceFieldPropertiesFrm</name>
    <message>
        <source>Source field properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Field type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Source field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code value and labels for the categories (display only)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceFileSetProperties</name>
    <message>
        <source>Dataset Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data File (from the DADA file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPSS Files (*.sav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>STATA Files (*.dta)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplitDialog</name>
    <message>
        <source>Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Abrir diccionario</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Guardar json</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>Archivos json (*.json)</translation>
    </message>
    <message>
        <source>Error saving json file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not correspond to a split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not correspond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In construction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCSPro</name>
    <message>
        <source>Caution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;A decimal number was found&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to convert it to an integer number?</source>
        <translation type="unfinished"></translation>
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
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Properties of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity definition has been modified. Save changes?
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Properties of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable definition has been modified. Save changes?
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TecnicalVariableTab</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Not aplicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value</source>
        <translation>Valor faltante</translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDictionary</name>
    <message>
        <source>...New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Vista rápida</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Rename entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add child entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert brother entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut branch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste branch under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste branch over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selectable entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check values</source>
        <translation>Comprobar los valores</translation>
    </message>
    <message>
        <source>Check maximum</source>
        <translation>Comprobar el máximo</translation>
    </message>
    <message>
        <source>Database information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete the variable?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete select variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data source file: 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
is not of the appropriate type or has no fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataSet Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV File Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de estado</translation>
    </message>
</context>
<context>
    <name>ToolsReport</name>
    <message>
        <source>The report is not written to files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolsToolBar</name>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Consolidate</source>
        <translation>Consolidar</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Extender</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Anexar</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Abrir diccionario</translation>
    </message>
    <message>
        <source>Vor7 Dictionary (*.dicx *.dicX *.DICX);;New Dictionary (*.vxdb)</source>
        <translation>Diccionario Vor7 (*.dicx *.dicX *.DICX);;Diccionario nuevo (*.vxdb)</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
</context>
<context>
    <name>ValidateExistPath</name>
    <message>
        <source>File: %1 does not exist. Do you want to load it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path: %1 does not exist. Do you want to load it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VariableFieldCheck</name>
    <message>
        <source>The value already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value already exists as the name of a variable alias </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value already exists as the name of entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value already exists as the alias of entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value already exists as the group of entity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VariableFilePickUp</name>
    <message>
        <source>Input data file for the loading process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is found on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serch for the input data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
</context>
<context>
    <name>dictionaryTreeModel</name>
    <message>
        <source>Entity name already exists as a group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity name already exists as an alias name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chain with length greater than 50</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
