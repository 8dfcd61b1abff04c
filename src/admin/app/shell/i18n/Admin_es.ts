<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdminGeneralPage</name>
    <message>
        <source>Output Directory</source>
        <translation>Carpeta de salida</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Discard any changes, if any, and return to the main form</source>
        <translation>Descartar los cambios, si los hay, y volver a la ventana principal</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>DataSet Properties</source>
        <translation>Propiedades del conjunto de datos</translation>
    </message>
    <message>
        <source>CSV File Properties</source>
        <translation>Propiedades del archivo CSV</translation>
    </message>
</context>
<context>
    <name>AppendWindow</name>
    <message>
        <source>Append Database</source>
        <translation>Anexar base de datos</translation>
    </message>
    <message>
        <source>First database</source>
        <translation>Primera base de datos</translation>
    </message>
    <message>
        <source>Second database</source>
        <translation>Segunda base de datos</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Abrir base de datos</translation>
    </message>
    <message>
        <source>Dictionary must be .vxdb</source>
        <translation>El diccionario debe ser .vxdb</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Append tool</source>
        <translation>Herramienta de anexado</translation>
    </message>
    <message>
        <source>Append complete</source>
        <translation>Anexado terminado</translation>
    </message>
    <message>
        <source>database 1</source>
        <translation>base de datos 1</translation>
    </message>
    <message>
        <source>database 2</source>
        <translation>base de datos 2</translation>
    </message>
</context>
<context>
    <name>BaseReport</name>
    <message>
        <source>This window writes no report: %1</source>
        <translation>Esta ventana no escribe ningún informe: %1</translation>
    </message>
</context>
<context>
    <name>BaseTab</name>
    <message>
        <source>The sum of the length of the field with the relative position is greater than the length of the variable.</source>
        <translation>La suma de la longitud del campo y de la posición relativa es mayor que la longitud de la variable.</translation>
    </message>
</context>
<context>
    <name>BaseTabDialog</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
</context>
<context>
    <name>ConsolidateWindow</name>
    <message>
        <source>Consolidate Database</source>
        <translation>Consolidar base de datos</translation>
    </message>
    <message>
        <source>Consolidate progress</source>
        <translation>Progreso de la consolidación</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Consolidate tool</source>
        <translation>Herramienta de consolidación</translation>
    </message>
    <message>
        <source>Consolidate complete</source>
        <translation>Consolidación terminada</translation>
    </message>
</context>
<context>
    <name>ConversionReportTable</name>
    <message>
        <source>Conversion Report</source>
        <translation>Informe de la conversión</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Casos</translation>
    </message>
</context>
<context>
    <name>ConvertDadaToJson</name>
    <message>
        <source>Old BDD Vor7</source>
        <translation>Base de datos antigua Vor7</translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation>Base de datos nueva VorX</translation>
    </message>
    <message>
        <source>Database Dictionary Vor7 File for input</source>
        <translation>Archivo de diccionario Vor7 de entrada</translation>
    </message>
    <message>
        <source>BDD Vor7 files </source>
        <translation>Archivos de base de datos Vor7 </translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir directorio</translation>
    </message>
    <message>
        <source>Start convertion</source>
        <translation>Iniciar la conversión</translation>
    </message>
</context>
<context>
    <name>ConvertDadaToWip</name>
    <message>
        <source>Return new Create schema </source>
        <translation>Volver del esquema de creación nuevo </translation>
    </message>
    <message>
        <source>Old </source>
        <translation>Antiguo </translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for input</source>
        <translation>Buscar un archivo de esquema de creación Vor7 de entrada</translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation>Archivos DadA de Vor7 </translation>
    </message>
    <message>
        <source>Look for a V+TB Create Schema File for output</source>
        <translation>Buscar un archivo de esquema de creación V+TB de salida</translation>
    </message>
    <message>
        <source>V + TB WIP files </source>
        <translation>Archivos WIP de V + TB </translation>
    </message>
</context>
<context>
    <name>ConvertDdfToDcf</name>
    <message>
        <source>Tarvel data dictionary </source>
        <translation>Diccionario de datos Tarvel </translation>
    </message>
    <message>
        <source>CSPro layout</source>
        <translation>Diseño CSPro</translation>
    </message>
    <message>
        <source>Look for a V + TB DDF File for input</source>
        <translation>Buscar un archivo DDF de V + TB de entrada</translation>
    </message>
    <message>
        <source>V + TB DDF files </source>
        <translation>Archivos DDF de V + TB </translation>
    </message>
    <message>
        <source>Look for a CsPro DCF File for output</source>
        <translation>Buscar un archivo DCF de CsPro de salida</translation>
    </message>
    <message>
        <source>CsPro DCF Files </source>
        <translation>Archivos DCF de CsPro </translation>
    </message>
</context>
<context>
    <name>ConvertDicToDicx</name>
    <message>
        <source>Old dictionary</source>
        <translation>Diccionario antiguo</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Diccionario nuevo</translation>
    </message>
    <message>
        <source>Look for a V + TB Database Dictionary File for input</source>
        <translation>Buscar un archivo de diccionario V + TB de entrada</translation>
    </message>
    <message>
        <source>V + TB DIC files </source>
        <translation>Archivos DIC de V + TB </translation>
    </message>
    <message>
        <source>Look for a Vor7 Database Dictionary File for output</source>
        <translation>Buscar un archivo de diccionario Vor7 de salida</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Archivos DicX de Vor7 </translation>
    </message>
</context>
<context>
    <name>ConvertDicxToDada</name>
    <message>
        <source>Dictionary </source>
        <translation>Diccionario </translation>
    </message>
    <message>
        <source>Generation Schema </source>
        <translation>Esquema de generación </translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation>Buscar un archivo de diccionario Vor7 de entrada</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Archivos DicX de Vor7 </translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for output</source>
        <translation>Buscar un archivo de esquema de creación Vor7 de salida</translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation>Archivos DadA de Vor7 </translation>
    </message>
</context>
<context>
    <name>ConvertDicxToDic</name>
    <message>
        <source>Return new dictionary </source>
        <translation>Volver del diccionario nuevo </translation>
    </message>
    <message>
        <source>Old format </source>
        <translation>Formato antiguo </translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation>Buscar un archivo de diccionario Vor7 de entrada</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Archivos DicX de Vor7 </translation>
    </message>
    <message>
        <source>Look for a V+TB Dictionary File for output</source>
        <translation>Buscar un archivo de diccionario V+TB de salida</translation>
    </message>
    <message>
        <source>V + TB DIC files </source>
        <translation>Archivos DIC de V + TB </translation>
    </message>
</context>
<context>
    <name>ConvertDicxToVxdb</name>
    <message>
        <source>Old BDD Vor7</source>
        <translation>Base de datos antigua Vor7</translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation>Base de datos nueva VorX</translation>
    </message>
    <message>
        <source>Database Dictionary Vor7 File for input</source>
        <translation>Archivo de diccionario Vor7 de entrada</translation>
    </message>
    <message>
        <source>BDD Vor7 files </source>
        <translation>Archivos de base de datos Vor7 </translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir directorio</translation>
    </message>
    <message>
        <source>Convertion progress</source>
        <translation>Progreso de la conversión</translation>
    </message>
    <message>
        <source>Input  database: %1</source>
        <translation>Base de datos de entrada: %1</translation>
    </message>
    <message>
        <source>Output  database: %1</source>
        <translation>Base de datos de salida: %1</translation>
    </message>
</context>
<context>
    <name>ConvertDicxToWxp</name>
    <message>
        <source>Return new dictionary </source>
        <translation>Volver del diccionario nuevo </translation>
    </message>
    <message>
        <source>Old ASCII format </source>
        <translation>Formato ASCII antiguo </translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation>Buscar un archivo de diccionario Vor7 de entrada</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Archivos DicX de Vor7 </translation>
    </message>
    <message>
        <source>Look for a V+TB Dictionary File in Ascii format for output</source>
        <translation>Buscar un archivo de diccionario V+TB en formato ASCII de salida</translation>
    </message>
    <message>
        <source>V+TB WXP files </source>
        <translation>Archivos WXP de V+TB </translation>
    </message>
</context>
<context>
    <name>ConvertWindow</name>
    <message>
        <source>Convert Database</source>
        <translation>Convertir base de datos</translation>
    </message>
    <message>
        <source>Generate SDC</source>
        <translation>Generar el control de divulgación</translation>
    </message>
    <message>
        <source>Dictionary must be .dicx</source>
        <translation>El diccionario debe ser .dicx</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel convertion?</source>
        <translation>¿Cancelar la conversión?</translation>
    </message>
    <message>
        <source>Convert progress</source>
        <translation>Progreso de la conversión</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Convert complete</source>
        <translation>Conversión terminada</translation>
    </message>
</context>
<context>
    <name>ConvertWipToDada</name>
    <message>
        <source>Old Create schema </source>
        <translation>Esquema de creación antiguo </translation>
    </message>
    <message>
        <source>New </source>
        <translation>Nuevo </translation>
    </message>
    <message>
        <source>Look for a V + TB Create Schema File for input</source>
        <translation>Buscar un archivo de esquema de creación V + TB de entrada</translation>
    </message>
    <message>
        <source>V + TB WIP files </source>
        <translation>Archivos WIP de V + TB </translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for output</source>
        <translation>Buscar un archivo de esquema de creación Vor7 de salida</translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation>Archivos DadA de Vor7 </translation>
    </message>
</context>
<context>
    <name>ConvertWpxToDicx</name>
    <message>
        <source>Old ASCII dictionary</source>
        <translation>Diccionario ASCII antiguo</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Diccionario nuevo</translation>
    </message>
    <message>
        <source>Look for a V + TB Dictionary File in Ascii format for input</source>
        <translation>Buscar un archivo de diccionario V + TB en formato ASCII de entrada</translation>
    </message>
    <message>
        <source>V + TB WXP files </source>
        <translation>Archivos WXP de V + TB </translation>
    </message>
    <message>
        <source>Look for a Vor7 Database Dictionary File for output</source>
        <translation>Buscar un archivo de diccionario Vor7 de salida</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Archivos DicX de Vor7 </translation>
    </message>
</context>
<context>
    <name>CreationFailure</name>
    <message>
        <source>The database was not created.</source>
        <translation>No se creó la base de datos.</translation>
    </message>
    <message>
        <source>The database %1 was not created.</source>
        <translation>No se creó la base de datos %1.</translation>
    </message>
    <message>
        <source>The project file %1 could not be read as a dictionary: %2

Save the project again, or correct the entity or variable named above in the dictionary window, then run the creation again. No database was written.</source>
        <translation>No se pudo leer el archivo de proyecto %1 como diccionario: %2

Guarde de nuevo el proyecto, o corrija la entidad o la variable nombrada arriba en la ventana del diccionario, y vuelva a ejecutar la creación. No se escribió ninguna base de datos.</translation>
    </message>
    <message>
        <source>Creating it from the source data %1 failed: %2

Correct the source data, or the record and variable named above in the project&apos;s dictionary, then run the creation again. No database was written, and an earlier database of that name was left as it was.</source>
        <translation>Falló su creación a partir de los datos de origen %1: %2

Corrija los datos de origen, o el registro y la variable nombrados arriba en el diccionario del proyecto, y vuelva a ejecutar la creación. No se escribió ninguna base de datos, y una base de datos anterior con ese nombre quedó como estaba.</translation>
    </message>
    <message>
        <source>The creation of the database was cancelled.</source>
        <translation>Se canceló la creación de la base de datos.</translation>
    </message>
    <message>
        <source>The creation of the database %1 was cancelled.</source>
        <translation>Se canceló la creación de la base de datos %1.</translation>
    </message>
    <message>
        <source>No database was written, and an earlier database of that name was left as it was.</source>
        <translation>No se escribió ninguna base de datos, y una base de datos anterior con ese nombre quedó como estaba.</translation>
    </message>
    <message>
        <source>Database creation</source>
        <translation>Creación de la base de datos</translation>
    </message>
</context>
<context>
    <name>CreationProgress</name>
    <message>
        <source>Creating the database...</source>
        <translation>Creando la base de datos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Time Expected:%1 s - Time Elapsed:%2 s</source>
        <translation>Tiempo previsto: %1 s - Tiempo transcurrido: %2 s</translation>
    </message>
</context>
<context>
    <name>CreationReportTexts</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Término</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Created successfully</source>
        <translation>Ha sido generado con éxito</translation>
    </message>
    <message>
        <source>Creation report saved in</source>
        <translation>Reporte de generación guardado en</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Entity/Variable</source>
        <translation>Entidad/Variable</translation>
    </message>
    <message>
        <source>Registers/Valid values</source>
        <translation>Registros/Valores válidos</translation>
    </message>
    <message>
        <source>No apply</source>
        <translation>No se aplica</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Pointer/Data File/Filter</source>
        <translation>Puntero/Archivo de datos/Filtro</translation>
    </message>
    <message>
        <source>Source data dictionary</source>
        <translation>Diccionario de los datos de origen</translation>
    </message>
    <message>
        <source>Source data</source>
        <translation>Datos de origen</translation>
    </message>
    <message>
        <source>VorX creation project</source>
        <translation>VorX Estructura de generación</translation>
    </message>
    <message>
        <source>VorX database folder</source>
        <translation>VorX Directorio de la base de datos</translation>
    </message>
    <message>
        <source>VorX project</source>
        <translation>VorX Proyecto</translation>
    </message>
    <message>
        <source>VorX dictionary</source>
        <translation>VorX Diccionario</translation>
    </message>
    <message>
        <source>VorX database file</source>
        <translation>VorX Archivo de la base de datos</translation>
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
        <translation>Tipos de registro</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Record type position in the input file</source>
        <translation>Posición del tipo de registro en el archivo de entrada</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Record type length</source>
        <translation>Longitud del tipo de registro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Record type value for this record</source>
        <translation>Valor del tipo de registro para este registro</translation>
    </message>
    <message>
        <source>Record types list</source>
        <translation>Lista de tipos de registro</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
</context>
<context>
    <name>Csvsetproperties</name>
    <message>
        <source>Data File</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>CSV Separator File</source>
        <translation>Separador del archivo CSV</translation>
    </message>
    <message>
        <source>Define the separator character for the csv generation</source>
        <translation>Defina el carácter separador del archivo csv</translation>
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
        <translation>Cargar campos</translation>
    </message>
    <message>
        <source>Has Header</source>
        <translation>Tiene encabezado</translation>
    </message>
    <message>
        <source>Source file has a header record with the files names</source>
        <translation>El archivo de origen tiene un registro de encabezado con los nombres de los campos</translation>
    </message>
    <message>
        <source>Load from Datafile</source>
        <translation>Cargar del archivo de datos</translation>
    </message>
    <message>
        <source>Load the list from the header in the data file</source>
        <translation>Cargar la lista desde el encabezado del archivo de datos</translation>
    </message>
    <message>
        <source>Load from External</source>
        <translation>Cargar de un archivo externo</translation>
    </message>
    <message>
        <source>Load the list from a text file with one line for each file name</source>
        <translation>Cargar la lista desde un archivo de texto con una línea por nombre</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>CSV Fields</source>
        <translation>Campos CSV</translation>
    </message>
    <message>
        <source>Use the right button to see the popup menu features</source>
        <translation>Use el botón derecho para ver el menú contextual</translation>
    </message>
    <message>
        <source>Add fields one by one to the list</source>
        <translation>Añadir los campos uno a uno a la lista</translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to move them down</source>
        <translation>Marque uno o más campos de la lista para bajarlos</translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to move them up</source>
        <translation>Marque uno o más campos de la lista para subirlos</translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to deletem them</source>
        <translation>Marque uno o más campos de la lista para borrarlos</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>CSV files without a header line cannot be used to create a database: the column names are read from the first line.</source>
        <translation>Los archivos CSV sin línea de encabezado no sirven para crear una base de datos: los nombres de las columnas se leen de la primera línea.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Data file field must be informed</source>
        <translation>Debe indicar el archivo de datos</translation>
    </message>
    <message>
        <source>The Data file [ %1 ] is not found</source>
        <translation>No se encuentra el archivo de datos [ %1 ]</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Erase all fields from the list?
</source>
        <translation>¿Borrar todos los campos de la lista?
</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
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
    <message>
        <source>SPSS Files (*.sav)</source>
        <translation>Archivos SPSS (*.sav)</translation>
    </message>
    <message>
        <source>Dictionary Files (*.dcf)</source>
        <translation>Archivos de diccionario (*.dcf)</translation>
    </message>
    <message>
        <source>STATA Files (*.dta)</source>
        <translation>Archivos STATA (*.dta)</translation>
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
    <name>DataSourceLayout</name>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The file is not of the appropriate type or has no fields.</source>
        <translation>El archivo no es del tipo adecuado o no tiene campos.</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Fuente de datos</translation>
    </message>
    <message>
        <source>The data source could not be opened.</source>
        <translation>No se pudo abrir la fuente de datos.</translation>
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
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Relative position</source>
        <translation>Posición relativa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>DatabaseToolWindow</name>
    <message>
        <source>Execution</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Cargar esquema</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Guardar esquema</translation>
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
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>Pivot Entity</source>
        <translation>Entidad pivote</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Select dictionary</source>
        <translation>Seleccionar el diccionario</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Seleccionar la carpeta de salida</translation>
    </message>
    <message>
        <source>Invalid pivot entity: </source>
        <translation>Entidad pivote no válida: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>dictionary</source>
        <translation>diccionario</translation>
    </message>
    <message>
        <source>output folder</source>
        <translation>carpeta de salida</translation>
    </message>
    <message>
        <source>pivot entity</source>
        <translation>entidad pivote</translation>
    </message>
</context>
<context>
    <name>Dictionary1TreeModelExtend</name>
    <message>
        <source>The node already exists</source>
        <translation>El nodo ya existe</translation>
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
        <translation>Por favor, complete los campos vacíos.</translation>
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
        <translation>Conversión terminada</translation>
    </message>
</context>
<context>
    <name>DicxSchemeFile</name>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>No se pudo crear el documento JSON.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>El JSON no es un objeto.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>El objeto JSON está vacío.</translation>
    </message>
    <message>
        <source>The file does not correspond to a config DadAToJson</source>
        <translation>El archivo no corresponde a una configuración DadAToJson</translation>
    </message>
    <message>
        <source>The file does not correspond to a config configDicXToVxdb</source>
        <translation>El archivo no corresponde a una configuración configDicXToVxdb</translation>
    </message>
    <message>
        <source>Open file Convert DadAToJson</source>
        <translation>Abrir archivo de conversión DadAToJson</translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation>Proyecto (*.json);;</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
    <message>
        <source>Save Config DicxToVxdb</source>
        <translation>Guardar la configuración DicxToVxdb</translation>
    </message>
    <message>
        <source>Vxdb Files (*.json)</source>
        <translation>Archivos Vxdb (*.json)</translation>
    </message>
    <message>
        <source>Error saving json file</source>
        <translation>Error al guardar el archivo json</translation>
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
        <translation>Descarga de la base de datos</translation>
    </message>
</context>
<context>
    <name>DownStep1</name>
    <message>
        <source>Step 1 - Define Output Database</source>
        <translation>Paso 1 - Definir la base de datos de salida</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir directorio</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Error %1 al enviar el evento</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Buscar archivos de selección</translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation>Proyecto (*.json);;</translation>
    </message>
    <message>
        <source>The file does not correspond to a configDownload</source>
        <translation>El archivo no corresponde a una configuración configDownload</translation>
    </message>
</context>
<context>
    <name>DownStep2</name>
    <message>
        <source>Step 2 - Define Input Database Area Selection</source>
        <translation>Paso 2 - Definir la selección de áreas de la base de datos de entrada</translation>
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
        <translation>Paso 3 - Seleccionar los filtros y la última entidad seleccionable</translation>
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
        <translation>Hacer la entidad no seleccionable</translation>
    </message>
    <message>
        <source>Make Entity Selectable</source>
        <translation>Hacer la entidad seleccionable</translation>
    </message>
    <message>
        <source>Unmark to Delete</source>
        <translation>Desmarcar para borrar</translation>
    </message>
    <message>
        <source>Mark to Delete</source>
        <translation>Marcar para borrar</translation>
    </message>
</context>
<context>
    <name>DownStep4</name>
    <message>
        <source>Step 4 - Select Variables</source>
        <translation>Paso 4 - Seleccionar las variables</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Mark all to all</source>
        <translation>Marcar todo en todas</translation>
    </message>
    <message>
        <source>UnMark all to all</source>
        <translation>Desmarcar todo en todas</translation>
    </message>
</context>
<context>
    <name>DownStep5</name>
    <message>
        <source>Step 5 - Create download database</source>
        <translation>Paso 5 - Crear la base de datos de descarga</translation>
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
        <translation>Control de tablas de búsqueda de VorX</translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation>Identificación de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation>Etiqueta de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation>Archivo de la tabla de búsqueda</translation>
    </message>
</context>
<context>
    <name>EntityAliasCheck</name>
    <message>
        <source>Entity name already exists</source>
        <translation>El nombre de entidad ya existe</translation>
    </message>
    <message>
        <source>Entity name already exists as an alias name</source>
        <translation>El nombre de entidad ya existe como alias</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Texto no válido</translation>
    </message>
</context>
<context>
    <name>ExtendStep1</name>
    <message>
        <source>Step 1 - Select Secondar Database</source>
        <translation>Paso 1 - Seleccionar la base de datos secundaria</translation>
    </message>
    <message>
        <source>Primary Database</source>
        <translation>Base de datos primaria</translation>
    </message>
    <message>
        <source>Secondary Database</source>
        <translation>Base de datos secundaria</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Abrir diccionario</translation>
    </message>
    <message>
        <source>Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)</source>
        <translation>Diccionario Vor7 (*.dicX);;Diccionario nuevo (*.vxdb)</translation>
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
        <translation>Paso 2 - Extender las entidades</translation>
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
        <translation>Paso 3 - Seleccionar las variables</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation>Desmarcar todo</translation>
    </message>
</context>
<context>
    <name>ExtendWizard</name>
    <message>
        <source>VorX Extend Tools</source>
        <translation>Herramientas de extensión de VorX</translation>
    </message>
    <message>
        <source>In construction</source>
        <translation>En construcción</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Select Language:</source>
        <translation>Seleccione el idioma:</translation>
    </message>
    <message>
        <source>Change the working language</source>
        <translation>Cambiar el idioma de trabajo</translation>
    </message>
    <message>
        <source>Show splash form on startup</source>
        <translation>Mostrar la pantalla de bienvenida al iniciar</translation>
    </message>
    <message>
        <source>Mark if you want to show this window when the programs start</source>
        <translation>Marque si quiere mostrar esta ventana cuando se inician los programas</translation>
    </message>
    <message>
        <source>Show Tips and Tricks form on startup</source>
        <translation>Mostrar los consejos y trucos al iniciar</translation>
    </message>
    <message>
        <source>Mark if you want to show the TipsTricks window when the program starts</source>
        <translation>Marque si quiere mostrar la ventana de consejos y trucos cuando se inicia el programa</translation>
    </message>
    <message>
        <source>Define the directory in which, by default, all the files will be saved and all the temporary files will be created.</source>
        <translation>Define la carpeta en la que, por omisión, se guardarán todos los archivos y se crearán todos los archivos temporales.</translation>
    </message>
    <message>
        <source>Search for the Output folder</source>
        <translation>Buscar la carpeta de salida</translation>
    </message>
    <message>
        <source>Menu Colors:</source>
        <translation>Colores del menú:</translation>
    </message>
    <message>
        <source>Change the main menu color scheme</source>
        <translation>Cambiar la combinación de colores del menú principal</translation>
    </message>
    <message>
        <source>Maximum number of files in the button list</source>
        <translation>Número máximo de archivos en la lista del botón</translation>
    </message>
    <message>
        <source>Initial Settings</source>
        <translation>Configuración inicial</translation>
    </message>
    <message>
        <source>Restore all the preference values to the installation system settings</source>
        <translation>Restablecer todas las preferencias a los valores de la instalación</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Idioma de la aplicación</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Al iniciar</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Buttons with menus</source>
        <translation>Botones con menús</translation>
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
        <translation>Variable de código</translation>
    </message>
    <message>
        <source>Can be select</source>
        <translation>Seleccionable</translation>
    </message>
    <message>
        <source>Label variable</source>
        <translation>Variable de etiqueta</translation>
    </message>
    <message>
        <source>Weight variable</source>
        <translation>Variable de ponderación</translation>
    </message>
    <message>
        <source>Is virtual</source>
        <translation>Es virtual</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Rama</translation>
    </message>
    <message>
        <source>Parent entity is not selectable</source>
        <translation>La entidad padre no es seleccionable</translation>
    </message>
    <message>
        <source>Do not accept the selectable mark without having a string variable as a selection variable.</source>
        <translation>No se acepta la marca de seleccionable sin una variable de texto como variable de selección.</translation>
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
        <translation>Añadir</translation>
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
        <translation>Borrar</translation>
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
        <translation>Diccionario de entrada</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Cargar esquema</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Guardar esquema</translation>
    </message>
    <message>
        <source>Entities   </source>
        <translation>Entidades   </translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Generate SDC</source>
        <translation>Generar el control de divulgación</translation>
    </message>
    <message>
        <source>Encrypt database</source>
        <translation>Cifrar la base de datos</translation>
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
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entidades</translation>
    </message>
</context>
<context>
    <name>HelpToolBar</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>VorAdmin version: %1</source>
        <translation>Versión de VorAdmin: %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>LookupTableProperties</name>
    <message>
        <source>Lookup Properties</source>
        <translation>Propiedades de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Input files</source>
        <translation>Archivos de entrada</translation>
    </message>
    <message>
        <source>Use the right button to see the popup menu features</source>
        <translation>Use el botón derecho para ver el menú contextual</translation>
    </message>
    <message>
        <source>Add a new table lookup entry</source>
        <translation>Añadir una tabla de búsqueda</translation>
    </message>
    <message>
        <source>Delete the File Lookup entry</source>
        <translation>Borrar la tabla de búsqueda</translation>
    </message>
    <message>
        <source>File Identification</source>
        <translation>Identificación del archivo</translation>
    </message>
    <message>
        <source>File identifier in the system</source>
        <translation>Identificador del archivo en el sistema</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>File label for documentation purposes</source>
        <translation>Etiqueta del archivo para la documentación</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>Input data file for the loading process</source>
        <translation>Archivo de datos de entrada para la carga</translation>
    </message>
    <message>
        <source>Is found on disk</source>
        <translation>Está en el disco</translation>
    </message>
    <message>
        <source>Detects if the Source file is on the disk</source>
        <translation>Indica si el archivo de origen está en el disco</translation>
    </message>
    <message>
        <source>Serch for the input data file</source>
        <translation>Buscar el archivo de datos de entrada</translation>
    </message>
    <message>
        <source>Lookup Separator field</source>
        <translation>Separador de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Define the existing separator character in the input file, between the key and the value</source>
        <translation>Defina el carácter que separa la clave del valor en el archivo de entrada</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the form making no changes to the loading process</source>
        <translation>Cerrar la ventana sin cambiar la carga</translation>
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
        <translation>¿Seguro que quiere borrar la tabla de búsqueda [</translation>
    </message>
    <message>
        <source>] from the list</source>
        <translation>] de la lista</translation>
    </message>
    <message>
        <source>Id Change</source>
        <translation>Cambio de identificador</translation>
    </message>
    <message>
        <source>Lookup Id already exists in the list</source>
        <translation>El identificador de la tabla de búsqueda ya está en la lista</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Frequency Field</source>
        <translation>Campo de frecuencia</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translation>Control de consistencia</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>LookupProperties</source>
        <translation>Propiedades de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Data File [</source>
        <translation>El archivo de datos [</translation>
    </message>
    <message>
        <source>] does not exist in lookup [</source>
        <translation>] no existe en la tabla de búsqueda [</translation>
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
    <message>
        <source>Open or create a project first: the consistency check compares its dictionary with its data source and its creation settings.</source>
        <translation>Abra o cree primero un proyecto: la comprobación de consistencia compara su diccionario con su fuente de datos y su configuración de creación.</translation>
    </message>
    <message>
        <source>Before/After</source>
        <translation>Antes/Después</translation>
    </message>
</context>
<context>
    <name>MergeWindow</name>
    <message>
        <source>Merge Database</source>
        <translation>Fusionar bases de datos</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de datos</translation>
    </message>
    <message>
        <source>Databases size must be greater than 1</source>
        <translation>Debe haber más de una base de datos</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Abrir base de datos</translation>
    </message>
    <message>
        <source>Databases must be array</source>
        <translation>Las bases de datos deben ser una lista</translation>
    </message>
    <message>
        <source>Dictionary must be .vxdb</source>
        <translation>El diccionario debe ser .vxdb</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Merge tool</source>
        <translation>Herramienta de fusión</translation>
    </message>
    <message>
        <source>Merge complete</source>
        <translation>Fusión terminada</translation>
    </message>
    <message>
        <source>Add Database...</source>
        <translation>Añadir base de datos...</translation>
    </message>
    <message>
        <source>Choose a database to add to the list</source>
        <translation>Elegir una base de datos para añadirla a la lista</translation>
    </message>
    <message>
        <source>Remove Database</source>
        <translation>Quitar base de datos</translation>
    </message>
    <message>
        <source>Remove the selected database from the list</source>
        <translation>Quitar de la lista la base de datos seleccionada</translation>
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
        <translation>La fuente de datos CSV no tiene línea de encabezado, así que sus campos no tienen nombre</translation>
    </message>
    <message>
        <source>An entity has no name</source>
        <translation>Una entidad no tiene nombre</translation>
    </message>
    <message>
        <source>Entity name %1 is repeated</source>
        <translation>El nombre de entidad %1 está repetido</translation>
    </message>
    <message>
        <source>Entity %1: variable name %2 is repeated</source>
        <translation>Entidad %1: el nombre de variable %2 está repetido</translation>
    </message>
    <message>
        <source>Entity %1: a variable has no name</source>
        <translation>Entidad %1: una variable no tiene nombre</translation>
    </message>
    <message>
        <source>Entity %1, variable %2: type &quot;%3&quot; is unknown</source>
        <translation>Entidad %1, variable %2: el tipo &quot;%3&quot; es desconocido</translation>
    </message>
    <message>
        <source>Entity %1, variable %2: field length %3 is above %4</source>
        <translation>Entidad %1, variable %2: la longitud del campo %3 supera %4</translation>
    </message>
    <message>
        <source>Entity %1, variable %2: code &quot;%3&quot; does not fit the type %4</source>
        <translation>Entidad %1, variable %2: el código &quot;%3&quot; no corresponde al tipo %4</translation>
    </message>
    <message>
        <source>Entity %1 is selectable and has no code variable</source>
        <translation>La entidad %1 es seleccionable y no tiene variable de código</translation>
    </message>
    <message>
        <source>Entity %1: code variable %2 is not a STRING</source>
        <translation>Entidad %1: la variable de código %2 no es STRING</translation>
    </message>
    <message>
        <source>Entity %1: code variable %2 is not one of its variables</source>
        <translation>Entidad %1: la variable de código %2 no es una de sus variables</translation>
    </message>
    <message>
        <source>Entity %1: label variable %2 is not one of its variables</source>
        <translation>Entidad %1: la variable de etiqueta %2 no es una de sus variables</translation>
    </message>
    <message>
        <source>Entity %1: weight variable %2 is not one of its variables</source>
        <translation>Entidad %1: la variable de ponderación %2 no es una de sus variables</translation>
    </message>
    <message>
        <source>The dictionary has no root entity</source>
        <translation>El diccionario no tiene entidad raíz</translation>
    </message>
    <message>
        <source>Dictionary path does not exist:
</source>
        <translation>La ruta del diccionario no existe:
</translation>
    </message>
    <message>
        <source>The source file does not exist:
</source>
        <translation>El archivo de origen no existe:
</translation>
    </message>
    <message>
        <source>The folder to save the source database does not exist:
</source>
        <translation>La carpeta donde guardar la base de datos de origen no existe:
</translation>
    </message>
    <message>
        <source>The lockup file does not exist:
</source>
        <translation>El archivo de la tabla de búsqueda no existe:
</translation>
    </message>
    <message>
        <source>Validation errors</source>
        <translation>Errores de validación</translation>
    </message>
    <message>
        <source>Successful validation</source>
        <translation>Validación correcta</translation>
    </message>
</context>
<context>
    <name>ProjectFileReader</name>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>No se pudo crear el documento JSON.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>El JSON no es un objeto.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>El objeto JSON está vacío.</translation>
    </message>
    <message>
        <source>The file does not correspond to a schema</source>
        <translation>El archivo no corresponde a un esquema</translation>
    </message>
    <message>
        <source>Informative blog</source>
        <translation>Blog informativo</translation>
    </message>
    <message>
        <source>Wrong DataSet definition file. Do you want to select a new file?
</source>
        <translation>Archivo de definición del conjunto de datos incorrecto. ¿Desea seleccionar otro archivo?
</translation>
    </message>
    <message>
        <source>It is an engine dictionary. A project is the same file with the member &quot;type&quot;: &quot;scheme&quot; in its top-level object: add that member to open it as a project.</source>
        <translation>Es un diccionario del motor. Un proyecto es el mismo archivo con el miembro &quot;type&quot;: &quot;scheme&quot; en su objeto principal: añada ese miembro para abrirlo como proyecto.</translation>
    </message>
</context>
<context>
    <name>ProjectFileWriter</name>
    <message>
        <source>The project was saved. Creating a database from it will refuse or ignore:</source>
        <translation>El proyecto se guardó. Al crear una base de datos a partir de él se rechazará o ignorará:</translation>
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
        <translation>El texto escrito ya existe</translation>
    </message>
    <message>
        <source>The typed character string already exists as the alias of a variable</source>
        <translation>El texto escrito ya existe como alias de una variable</translation>
    </message>
    <message>
        <source>The value already exists as the name/alias of a variable alias </source>
        <translation>El valor ya existe como nombre/alias de una variable </translation>
    </message>
    <message>
        <source>The value already exists as the name-entity/name-variable/alias</source>
        <translation>El valor ya existe como nombre de entidad/nombre de variable/alias</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Texto no válido</translation>
    </message>
    <message>
        <source>A lookup variable can only go to a selectable entity.</source>
        <translation>Una variable de búsqueda solo puede ir a una entidad seleccionable.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidad</translation>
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
        <source>Code</source>
        <translation>Código</translation>
    </message>
</context>
<context>
    <name>QCloseDockWidget</name>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
</context>
<context>
    <name>QObject</name>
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
        <source>VorX Create BD Report</source>
        <translation>Informe de creación de base de datos de VorX</translation>
    </message>
    <message>
        <source>VorX Create BDD Report</source>
        <translation>Informe de creación de base de datos de VorX</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation>Guardar el informe en un archivo</translation>
    </message>
</context>
<context>
    <name>ReportCreateBddExporter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportLookup</name>
    <message>
        <source>VorX Lookup Checking</source>
        <translation>Control de tablas de búsqueda de VorX</translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation>Identificación de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation>Etiqueta de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation>Archivo de la tabla de búsqueda</translation>
    </message>
</context>
<context>
    <name>ReportLookups</name>
    <message>
        <source>VorX Dictionary Report</source>
        <translation>Informe de diccionario de VorX</translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation>Identificación de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation>Etiqueta de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation>Archivo de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Mensaje de error</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>No error messages</source>
        <translation>Sin mensajes de error</translation>
    </message>
    <message>
        <source>Lookup Report</source>
        <translation>Informe de tablas de búsqueda</translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation>Guardar el informe en un archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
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
        <translation>No se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>RunCreateDataSourcePage</name>
    <message>
        <source>Step 2.- Define Input file</source>
        <translation>Paso 2.- Definir el archivo de entrada</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Fuente de datos</translation>
    </message>
    <message>
        <source>Original data file</source>
        <translation>Archivo de datos original</translation>
    </message>
    <message>
        <source>Select data file</source>
        <translation>Seleccionar el archivo de datos</translation>
    </message>
    <message>
        <source>Project (*.dat)</source>
        <translation>Proyecto (*.dat)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>SPSS Files (*.sav)</source>
        <translation>Archivos SPSS (*.sav)</translation>
    </message>
    <message>
        <source>STATA Files (*.dta)</source>
        <translation>Archivos STATA (*.dta)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>RunCreateFinishPage</name>
    <message>
        <source>Finish- Generate Database</source>
        <translation>Fin - Generar la base de datos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Not aplicable and invalid in range</source>
        <translation>No aplicable y no válido en el rango</translation>
    </message>
    <message>
        <source>No range in the generation</source>
        <translation>Sin rango en la generación</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Guardar esquema</translation>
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
    <message>
        <source>The database was created, but its report could not be opened: %1</source>
        <translation>La base de datos se creó, pero no se pudo abrir su informe: %1</translation>
    </message>
    <message>
        <source>The creation could not go on: %1

Check the project and the creation settings, then try again. No database was written.</source>
        <translation>La creación no pudo continuar: %1

Revise el proyecto y los ajustes de la creación, y vuelva a intentarlo. No se escribió ninguna base de datos.</translation>
    </message>
    <message>
        <source>The database has no name yet: give it one on the first page.</source>
        <translation>La base de datos aún no tiene nombre: asígnele uno en la primera página.</translation>
    </message>
    <message>
        <source>The database will be written to %1</source>
        <translation>La base de datos se escribirá en %1</translation>
    </message>
    <message>
        <source>VorX database creation - Creation report</source>
        <translation>Generación de bases de datos VorX - Informe de generación</translation>
    </message>
    <message>
        <source>The scheme could not be saved: %1

Check the file and its folder, then save again.</source>
        <translation>No se pudo guardar el esquema: %1

Revise el archivo y su carpeta, y vuelva a guardarlo.</translation>
    </message>
</context>
<context>
    <name>RunCreateSelectVariablesPage</name>
    <message>
        <source>Step 3.- Select Entities/Variables</source>
        <translation>Paso 3.- Seleccionar entidades/variables</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Selected variables</source>
        <translation>Variables seleccionadas</translation>
    </message>
    <message>
        <source>Mark all to all</source>
        <translation>Marcar todo en todas</translation>
    </message>
    <message>
        <source>UnMark all to all</source>
        <translation>Desmarcar todo en todas</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entidades</translation>
    </message>
    <message>
        <source>Code file</source>
        <translation>Archivo de códigos</translation>
    </message>
    <message>
        <source>SDC</source>
        <translation>Control de divulgación</translation>
    </message>
    <message>
        <source>Create compound code</source>
        <translation>Crear código compuesto</translation>
    </message>
    <message>
        <source>Check data sequence</source>
        <translation>Comprobar la secuencia de datos</translation>
    </message>
    <message>
        <source>Break on record type</source>
        <translation>Cortar por tipo de registro</translation>
    </message>
    <message>
        <source>All checked</source>
        <translation>Todo marcado</translation>
    </message>
    <message>
        <source>All unchecked</source>
        <translation>Todo desmarcado</translation>
    </message>
</context>
<context>
    <name>RuncreateDbParameters</name>
    <message>
        <source>Step 1 - Define database parameters</source>
        <translation>Paso 1 - Definir los parámetros de la base de datos</translation>
    </message>
    <message>
        <source>Project file location</source>
        <translation>Ubicación del archivo de proyecto</translation>
    </message>
    <message>
        <source>Run by Scheme</source>
        <translation>Ejecutar por esquema</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Cargar esquema</translation>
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
        <translation>Abrir directorio</translation>
    </message>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>No se pudo crear el documento JSON.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>El JSON no es un objeto.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>El objeto JSON está vacío.</translation>
    </message>
    <message>
        <source>The file does not correspond to a schema</source>
        <translation>El archivo no corresponde a un esquema</translation>
    </message>
    <message>
        <source>Open file Run Creation</source>
        <translation>Abrir archivo de creación</translation>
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
        <translation>Generación de la base de datos</translation>
    </message>
    <message>
        <source>The wizard could not do this step: %1

Check the project and this page&apos;s settings, then try again.</source>
        <translation>El asistente no pudo realizar este paso: %1

Revise el proyecto y los ajustes de esta página, y vuelva a intentarlo.</translation>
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
        <translation>Propiedades del campo de origen</translation>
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
        <translation>Tipo de campo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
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
        <translation>Campo de origen</translation>
    </message>
    <message>
        <source>Value labels</source>
        <translation>Etiquetas de valores</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Valores</translation>
    </message>
    <message>
        <source>Code value and labels for the categories (display only)</source>
        <translation>Códigos y etiquetas de las categorías (solo visualización)</translation>
    </message>
</context>
<context>
    <name>SourceFileSetProperties</name>
    <message>
        <source>Dataset Type</source>
        <translation>Tipo de conjunto de datos</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Data File (from the DADA file)</source>
        <translation>Archivo de datos (del archivo DADA)</translation>
    </message>
    <message>
        <source>SPSS Files (*.sav)</source>
        <translation>Archivos SPSS (*.sav)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>STATA Files (*.dta)</source>
        <translation>Archivos STATA (*.dta)</translation>
    </message>
    <message>
        <source>Dataset Dictionary File</source>
        <translation>Archivo de diccionario del conjunto de datos</translation>
    </message>
    <message>
        <source>Dictionary Files (*.dcf)</source>
        <translation>Archivos de diccionario (*.dcf)</translation>
    </message>
</context>
<context>
    <name>SplitDialog</name>
    <message>
        <source>Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)</source>
        <translation>Diccionario Vor7 (*.dicX);;Diccionario nuevo (*.vxdb)</translation>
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
        <translation>Abrir directorio</translation>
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
        <translation>Error al guardar el archivo json</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Buscar archivos de selección</translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation>Proyecto (*.json);;</translation>
    </message>
    <message>
        <source>The file does not correspond to a split</source>
        <translation>El archivo no corresponde a una división</translation>
    </message>
    <message>
        <source>The file does not correspond</source>
        <translation>El archivo no corresponde</translation>
    </message>
    <message>
        <source>In construction</source>
        <translation>En construcción</translation>
    </message>
    <message>
        <source>Input Dictionary Filename</source>
        <translation>Archivo del diccionario de entrada</translation>
    </message>
    <message>
        <source>Output Folder Name</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Use sampling</source>
        <translation>Usar muestreo</translation>
    </message>
    <message>
        <source>Use download selection</source>
        <translation>Usar la selección de descarga</translation>
    </message>
    <message>
        <source>Sampling Scheme</source>
        <translation>Esquema de muestreo</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>1 out oe every X</source>
        <translation>1 de cada X</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Restart sampling</source>
        <translation>Reiniciar el muestreo</translation>
    </message>
    <message>
        <source>Keep multidiciplinary entoties</source>
        <translation>Conservar las entidades multidisciplinarias</translation>
    </message>
    <message>
        <source>Download Selection</source>
        <translation>Selección de descarga</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Cargar esquema</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Guardar esquema</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TCSPro</name>
    <message>
        <source>Caution</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>&lt;b&gt;A decimal number was found&lt;/b&gt;</source>
        <translation>&lt;b&gt;Se encontró un número decimal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Would you like to convert it to an integer number?</source>
        <translation>¿Desea convertirlo en un número entero?</translation>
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
        <translation>Propiedades de %1</translation>
    </message>
    <message>
        <source>Entity definition has been modified. Save changes?
</source>
        <translation>La definición de la entidad ha sido modificada. ¿Guardar los cambios?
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
        <translation>Especificación técnica</translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation>Fuente de datos</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Properties of %1</source>
        <translation>Propiedades de %1</translation>
    </message>
    <message>
        <source>Variable definition has been modified. Save changes?
</source>
        <translation>La definición de la variable ha sido modificada. ¿Guardar los cambios?
</translation>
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
        <translation>No aplicable</translation>
    </message>
    <message>
        <source>Missing value</source>
        <translation>Valor faltante</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>TfrmDictionary</name>
    <message>
        <source>...New</source>
        <translation>...Nuevo</translation>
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
        <translation>Renombrar la entidad</translation>
    </message>
    <message>
        <source>Add child entity</source>
        <translation>Añadir una entidad hija</translation>
    </message>
    <message>
        <source>Insert brother entity</source>
        <translation>Insertar una entidad hermana</translation>
    </message>
    <message>
        <source>Delete entity</source>
        <translation>Borrar la entidad</translation>
    </message>
    <message>
        <source>Cut branch</source>
        <translation>Cortar la rama</translation>
    </message>
    <message>
        <source>Paste branch under</source>
        <translation>Pegar la rama debajo</translation>
    </message>
    <message>
        <source>Paste branch over</source>
        <translation>Pegar la rama encima</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Selectable entity</source>
        <translation>Entidad seleccionable</translation>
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
        <translation>Información de la base de datos</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Confirmation screen</source>
        <translation>Pantalla de confirmación</translation>
    </message>
    <message>
        <source>Do you want to delete the variable?</source>
        <translation>¿Desea borrar la variable?</translation>
    </message>
    <message>
        <source>Rename variable</source>
        <translation>Renombrar la variable</translation>
    </message>
    <message>
        <source>Delete select variables</source>
        <translation>Borrar las variables seleccionadas</translation>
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
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Wrong type:</source>
        <translation>Tipo incorrecto:</translation>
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
        <translation>El informe no se escribe en archivos.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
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
    <message>
        <source>Old BDD Vor7</source>
        <translation>Base de datos antigua Vor7</translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation>Base de datos nueva VorX</translation>
    </message>
    <message>
        <source>Old dictionary</source>
        <translation>Diccionario antiguo</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Diccionario nuevo</translation>
    </message>
    <message>
        <source>Old ASCII dictionary</source>
        <translation>Diccionario ASCII antiguo</translation>
    </message>
    <message>
        <source>Data dictionary</source>
        <translation>Diccionario de datos</translation>
    </message>
    <message>
        <source>CSPro layout</source>
        <translation>Diseño CSPro</translation>
    </message>
    <message>
        <source>Old create schema</source>
        <translation>Esquema de creación antiguo</translation>
    </message>
    <message>
        <source>New create schema</source>
        <translation>Esquema de creación nuevo</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>Generation schema</source>
        <translation>Esquema de generación</translation>
    </message>
    <message>
        <source>Old format</source>
        <translation>Formato antiguo</translation>
    </message>
    <message>
        <source>Old ASCII format</source>
        <translation>Formato ASCII antiguo</translation>
    </message>
    <message>
        <source>plain or encrypted</source>
        <translation>simple o cifrada</translation>
    </message>
    <message>
        <source>with the entity report</source>
        <translation>con el informe de entidades</translation>
    </message>
</context>
<context>
    <name>ValidateExistPath</name>
    <message>
        <source>File: %1 does not exist. Do you want to load it?</source>
        <translation>El archivo %1 no existe. ¿Desea cargarlo?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Path: %1 does not exist. Do you want to load it?</source>
        <translation>La ruta %1 no existe. ¿Desea cargarla?</translation>
    </message>
</context>
<context>
    <name>VariableFieldCheck</name>
    <message>
        <source>The value already exists</source>
        <translation>El valor ya existe</translation>
    </message>
    <message>
        <source>The value already exists as the name of a variable alias </source>
        <translation>El valor ya existe como alias de una variable </translation>
    </message>
    <message>
        <source>The value already exists as the name of entity</source>
        <translation>El valor ya existe como nombre de entidad</translation>
    </message>
    <message>
        <source>The value already exists as the alias of entity</source>
        <translation>El valor ya existe como alias de entidad</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Texto no válido</translation>
    </message>
    <message>
        <source>The value already exists as the group of entity</source>
        <translation>El valor ya existe como grupo de entidad</translation>
    </message>
</context>
<context>
    <name>VariableFilePickUp</name>
    <message>
        <source>Input data file for the loading process</source>
        <translation>Archivo de datos de entrada para la carga</translation>
    </message>
    <message>
        <source>Is found on disk</source>
        <translation>Está en el disco</translation>
    </message>
    <message>
        <source>Serch for the input data file</source>
        <translation>Buscar el archivo de datos de entrada</translation>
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
    <name>VariablesDock</name>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtro...</translation>
    </message>
</context>
<context>
    <name>dictionaryTreeModel</name>
    <message>
        <source>Entity name already exists as a group name</source>
        <translation>El nombre de entidad ya existe como nombre de grupo</translation>
    </message>
    <message>
        <source>Entity name already exists</source>
        <translation>El nombre de entidad ya existe</translation>
    </message>
    <message>
        <source>Entity name already exists as an alias name</source>
        <translation>El nombre de entidad ya existe como alias</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Texto no válido</translation>
    </message>
    <message>
        <source>Chain with length greater than 50</source>
        <translation>Texto de más de 50 caracteres</translation>
    </message>
</context>
</TS>
