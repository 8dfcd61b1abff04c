<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandNames</name>
    <message>
        <source>The name &quot;%1&quot; cannot be used in a command.</source>
        <translation>El nombre &quot;%1&quot; no puede usarse en un comando.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Vorx Preferences</source>
        <translation>Preferencias de Vorx</translation>
    </message>
    <message>
        <source>Language changed!</source>
        <translation>¡Idioma cambiado!</translation>
    </message>
    <message>
        <source>Closing preferences</source>
        <translation>Cerrando preferencias</translation>
    </message>
    <message>
        <source>Closed preferences</source>
        <translation>Preferencias cerradas</translation>
    </message>
</context>
<context>
    <name>DamagedSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2, and the settings start again from their defaults.</source>
        <translation>El archivo de configuración %1 está dañado y no se pudo leer. Se conservó como %2, y la configuración vuelve a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read, nor moved to %2. The settings start from their defaults, and the next change of a setting replaces the file.</source>
        <translation>El archivo de configuración %1 está dañado y no se pudo leer ni mover a %2. La configuración parte de sus valores predeterminados, y el próximo cambio de un ajuste reemplaza el archivo.</translation>
    </message>
</context>
<context>
    <name>DocumentationWindow</name>
    <message>
        <source>The documentation is not installed: %1 was not found.</source>
        <translation>La documentación no está instalada: no se encontró %1.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>ExpressionBuilder</name>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Not equal</source>
        <translation>Distinto</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Mayor o igual</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>Menor o igual</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Paréntesis izquierdo</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Paréntesis derecho</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Y lógico</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>O lógico</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NO lógico</translation>
    </message>
    <message>
        <source>Logical TRUE</source>
        <translation>VERDADERO lógico</translation>
    </message>
    <message>
        <source>Logical FALSE</source>
        <translation>FALSO lógico</translation>
    </message>
    <message>
        <source>Expression Builder</source>
        <translation>Constructor de expresiones</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the expression</source>
        <translation>Guardar la expresión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel and return</source>
        <translation>Cancelar y volver</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Sort variables by name or labels</source>
        <translation>Ordenar las variables por nombre o por etiqueta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Borrar la expresión</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show entity and variable lists with the names, labels or both</source>
        <translation>Mostrar las listas de entidades y variables con los nombres, las etiquetas o ambos</translation>
    </message>
    <message>
        <source>Functions supported by the expression builder</source>
        <translation>Funciones admitidas por el constructor de expresiones</translation>
    </message>
    <message>
        <source>The code %1 cannot be placed in an expression.</source>
        <translation>El código %1 no puede ponerse en una expresión.</translation>
    </message>
</context>
<context>
    <name>FuncToolButton</name>
    <message>
        <source>(&lt;numeric_expression&gt;)</source>
        <translation>(&lt;expresión_numérica&gt;)</translation>
    </message>
    <message>
        <source>(&lt;entity&gt;)</source>
        <translation>(&lt;entidad&gt;)</translation>
    </message>
    <message>
        <source>(&lt;string_expression&gt;)</source>
        <translation>(&lt;expresión_de_texto&gt;)</translation>
    </message>
    <message>
        <source>(&lt;variable&gt;)</source>
        <translation>(&lt;variable&gt;)</translation>
    </message>
    <message>
        <source>(&lt;string_variable&gt;,&lt;target_string&gt;)</source>
        <translation>(&lt;variable_de_texto&gt;,&lt;texto_buscado&gt;)</translation>
    </message>
    <message>
        <source>(&lt;string_expression&gt;,&lt;start&gt;,&lt;length&gt;)</source>
        <translation>(&lt;expresión_de_texto&gt;,&lt;inicio&gt;,&lt;longitud&gt;)</translation>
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
        <source>Open last directory on starting program</source>
        <translation>Abrir el último directorio al iniciar el programa</translation>
    </message>
    <message>
        <source>Open automatically the last used project when starting the program</source>
        <translation>Abrir automáticamente el último proyecto usado al iniciar el programa</translation>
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
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Font to be used in all screen elements</source>
        <translation>Fuente de todos los elementos de la pantalla</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Fixed Pitch</source>
        <translation>Ancho fijo</translation>
    </message>
    <message>
        <source>Font to be used in all fixed size elements</source>
        <translation>Fuente de todos los elementos de ancho fijo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Regular Font to be used in all printed outputs</source>
        <translation>Fuente normal de todas las salidas impresas</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Font to be used for the Headers in all printed outputs</source>
        <translation>Fuente de los encabezados de todas las salidas impresas</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Font to be used for the footnotes in all printed outputs</source>
        <translation>Fuente de las notas al pie de todas las salidas impresas</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore system default values for the fonts</source>
        <translation>Restablecer las fuentes predeterminadas del sistema</translation>
    </message>
    <message>
        <source>Changing language to </source>
        <translation>Cambiando el idioma a </translation>
    </message>
</context>
<context>
    <name>QUpdater</name>
    <message>
        <source>New version has been released!</source>
        <translation>¡Se ha publicado una nueva versión!</translation>
    </message>
    <message>
        <source>Would you like to download the update now? Current application will be close</source>
        <translation>¿Desea descargar la actualización ahora? La aplicación actual se cerrará</translation>
    </message>
</context>
<context>
    <name>ReportBasis</name>
    <message>
        <source>ReportWindow</source>
        <translation>Ventana de informe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Report to file</source>
        <translation>Guardar el informe en un archivo</translation>
    </message>
    <message>
        <source>HMT</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Define your settings for HMT Files</source>
        <translation>Defina su configuración para los archivos HTML</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Define your settings for Excel Files</source>
        <translation>Defina su configuración para los archivos Excel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the Report</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Hide search footer</source>
        <translation>Ocultar la barra de búsqueda</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Coincidir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Found %1 coincidences</source>
        <translation>Se encontraron %1 coincidencias</translation>
    </message>
    <message>
        <source>A report is not written as a &quot;%1&quot; file.</source>
        <translation>Un informe no se escribe como archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Coincidencia</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>ReportFileExporter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>ReportVariables</name>
    <message>
        <source>Entity/Variable</source>
        <translation>Entidad/Variable</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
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
        <source>Min Range</source>
        <translation>Rango mín.</translation>
    </message>
    <message>
        <source>Max Range</source>
        <translation>Rango máx.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Decs</source>
        <translation>Decs</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>No aplicable</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Variables from all the entities</source>
        <translation>Variables de todas las entidades</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entidades</translation>
    </message>
    <message>
        <source>Mark all entities to be listed (Ctrl+A)</source>
        <translation>Marcar todas las entidades para listarlas (Ctrl+A)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Show only variable summary</source>
        <translation>Mostrar solo el resumen de las variables</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Extendido</translation>
    </message>
    <message>
        <source>Show variable details</source>
        <translation>Mostrar los detalles de las variables</translation>
    </message>
    <message>
        <source>Summary of entities and variables</source>
        <translation>Resumen de entidades y variables</translation>
    </message>
    <message>
        <source>Detail of entities and variables</source>
        <translation>Detalle de entidades y variables</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>Value Labels</source>
        <translation>Etiquetas de valores</translation>
    </message>
    <message>
        <source>Unmark all entities not to be listed</source>
        <translation>Desmarcar todas las entidades para no listarlas</translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation>Guardar el informe en un archivo</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>Exportación terminada</translation>
    </message>
    <message>
        <source>Variable Report</source>
        <translation>Informe de variables</translation>
    </message>
</context>
<context>
    <name>ReportVariablesExporter</name>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>SelectionBuilder</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>The dictionary has an error and it is not possible to open the selection screen</source>
        <translation>El diccionario tiene un error y no es posible abrir la pantalla de selección</translation>
    </message>
    <message>
        <source>Selection Label</source>
        <translation>Etiqueta de la selección</translation>
    </message>
    <message>
        <source>Group Label</source>
        <translation>Etiqueta del grupo</translation>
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
        <source>From Groups</source>
        <translation>De los grupos</translation>
    </message>
    <message>
        <source>Selection Panel</source>
        <translation>Panel de selección</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Guardar la selección</translation>
    </message>
    <message>
        <source>SaveInFile</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Save Selection to another File </source>
        <translation>Guardar la selección en otro archivo </translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Mark area to be used later by the Process</source>
        <translation>Marcar el área que usará después el proceso</translation>
    </message>
    <message>
        <source>actionExpand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Show the dependent elements</source>
        <translation>Mostrar los elementos dependientes</translation>
    </message>
    <message>
        <source>ClearSelection</source>
        <translation>Borrar la selección</translation>
    </message>
    <message>
        <source>Clear All Selections</source>
        <translation>Borrar todas las selecciones</translation>
    </message>
    <message>
        <source>CompleteCode</source>
        <translation>Código completo</translation>
    </message>
    <message>
        <source>Hide Complete Code</source>
        <translation>Ocultar el código completo</translation>
    </message>
    <message>
        <source>EntityName</source>
        <translation>Nombre de entidad</translation>
    </message>
    <message>
        <source>Show Entity Name</source>
        <translation>Mostrar el nombre de la entidad</translation>
    </message>
    <message>
        <source>ShowNode</source>
        <translation>Mostrar nodo</translation>
    </message>
    <message>
        <source>Show Node Information and Counts</source>
        <translation>Mostrar la información y los recuentos del nodo</translation>
    </message>
    <message>
        <source>HideToolBar</source>
        <translation>Ocultar barra</translation>
    </message>
    <message>
        <source>Hide ToolBar</source>
        <translation>Ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>StatusBar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Show/Hide Status Bar</source>
        <translation>Mostrar/ocultar la barra de estado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show Help Information for the Selection Editor</source>
        <translation>Mostrar la ayuda del editor de selecciones</translation>
    </message>
    <message>
        <source>GroupPanel</source>
        <translation>Panel de grupos</translation>
    </message>
    <message>
        <source>Show Group Panel</source>
        <translation>Mostrar el panel de grupos</translation>
    </message>
    <message>
        <source>GroupValue</source>
        <translation>Valor de grupo</translation>
    </message>
    <message>
        <source>Define a Group Value for the Selection</source>
        <translation>Definir un valor de grupo para la selección</translation>
    </message>
    <message>
        <source>Unmark area not to be processed</source>
        <translation>Desmarcar el área para no procesarla</translation>
    </message>
    <message>
        <source>Hide the dependent elements</source>
        <translation>Ocultar los elementos dependientes</translation>
    </message>
    <message>
        <source>Show Complete Code</source>
        <translation>Mostrar el código completo</translation>
    </message>
    <message>
        <source>Hide Entity Name</source>
        <translation>Ocultar el nombre de la entidad</translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Error %s al enviar el evento</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the selection set?</source>
        <translation>¿Seguro que quiere borrar el conjunto de selección?</translation>
    </message>
    <message>
        <source>Area selection has been modified. Save changes?</source>
        <translation>La selección de áreas ha sido modificada. ¿Guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>SelectionTreeViewContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Vista rápida</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Borrar el área</translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation>Seleccionar el área</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Show Complete Code</source>
        <translation>Mostrar el código completo</translation>
    </message>
    <message>
        <source>Hide Complete Code</source>
        <translation>Ocultar el código completo</translation>
    </message>
    <message>
        <source>Hide Entity Name</source>
        <translation>Ocultar el nombre de la entidad</translation>
    </message>
    <message>
        <source>Show Entity Name</source>
        <translation>Mostrar el nombre de la entidad</translation>
    </message>
    <message>
        <source>Define Group</source>
        <translation>Definir grupo</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>StatusBar</source>
        <translation>Barra de estado</translation>
    </message>
</context>
<context>
    <name>SortToolButton</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
</context>
<context>
    <name>UtilFile</name>
    <message>
        <source>This procedure does not support the extension file: </source>
        <translation>Este procedimiento no admite la extensión de archivo: </translation>
    </message>
    <message>
        <source>The json file does not exist.</source>
        <translation>El archivo json no existe.</translation>
    </message>
    <message>
        <source>The selected file does not contain a json file structure.</source>
        <translation>El archivo seleccionado no tiene la estructura de un archivo json.</translation>
    </message>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>No se pudo crear el documento JSON.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>El objeto JSON está vacío.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>El JSON no es un objeto.</translation>
    </message>
    <message>
        <source>No file name was given</source>
        <translation>No se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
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
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variable [</source>
        <translation>¿Seguro que quiere borrar la variable [</translation>
    </message>
    <message>
        <source>] from the list?</source>
        <translation>] de la lista?</translation>
    </message>
    <message>
        <source>The variable [</source>
        <translation>La variable [</translation>
    </message>
    <message>
        <source>] can not be moved, because it already exists in the list.</source>
        <translation>] no puede moverse porque ya está en la lista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this function is not part of this version.</source>
        <translation>«%1»: esta función no forma parte de esta versión.</translation>
    </message>
</context>
<context>
    <name>Validate</name>
    <message>
        <source>The typed character string is empty</source>
        <translation>El texto escrito está vacío</translation>
    </message>
    <message>
        <source>The typed character string is a Vortab reserved word</source>
        <translation>El texto escrito es una palabra reservada de Vortab</translation>
    </message>
    <message>
        <source>The typed character string contains blanks</source>
        <translation>El texto escrito contiene espacios</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Texto vacío</translation>
    </message>
    <message>
        <source>Reserved word</source>
        <translation>Palabra reservada</translation>
    </message>
    <message>
        <source>The typed character string has a length greater than 50</source>
        <translation>El texto escrito tiene más de 50 caracteres</translation>
    </message>
    <message>
        <source>The typed character string already exists as a group name of </source>
        <translation>El texto escrito ya existe como nombre de grupo de </translation>
    </message>
    <message>
        <source>The typed character string already exists and it is the entity </source>
        <translation>El texto escrito ya existe y es la entidad </translation>
    </message>
    <message>
        <source>The typed character string already exists as entity alias of </source>
        <translation>El texto escrito ya existe como alias de la entidad </translation>
    </message>
    <message>
        <source>The typed character string already exists as a variable name: </source>
        <translation>El texto escrito ya existe como nombre de variable: </translation>
    </message>
    <message>
        <source>The typed character string already exists as variable alias of </source>
        <translation>El texto escrito ya existe como alias de la variable </translation>
    </message>
</context>
</TS>
