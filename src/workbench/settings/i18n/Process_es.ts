<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context><name>SelectorLanguageDlg</name><message><source>Select Language</source><translation>Seleccione el idioma</translation></message></context>
<context><name>SelectorLanguageDlg</name><message><source>Language</source><translation>Idioma</translation></message></context>
<context><name>MultiSelectComboBox</name><message><source>Search..</source><translation>Buscar..</translation></message></context>
<context><name>ConfigDialog</name><message><source>General</source><translation>General</translation></message></context>
<context><name>ConfigDialog</name><message><source>Process</source><translation>Proceso</translation></message></context>
<context><name>ConfigDialog</name><message><source>Tables</source><translation>Tablas</translation></message></context>
<context><name>ConfigDialog</name><message><source>Editor</source><translation>Editor</translation></message></context>
<context><name>ConfigDialog</name><message><source>Graphs</source><translation>Gráficos</translation></message></context>
<context><name>ConfigDialog</name><message><source>Advanced</source><translation>Avanzado</translation></message></context>
<context><name>ConfigDialog</name><message><source>Vorx Preferences</source><translation>Preferencias de Vorx</translation></message></context>
<context><name>ConfigDialog</name><message><source>Language changed!</source><translation>¡Idioma cambiado!</translation></message></context>
<context><name>ConfigDialog</name><message><source>Closing preferences</source><translation>Cerrando preferencias</translation></message></context>
<context><name>ConfigDialog</name><message><source>Closed preferences</source><translation>Preferencias cerradas</translation></message></context>
<context><name>GeneralPage</name><message><source>Start</source><translation>Inicio</translation></message></context>
<context><name>GeneralPage</name><message><source>Changing language to </source><translation>Cambiando el idioma a </translation></message></context>
<context><name>ProcessPage</name><message><source>Decimals:</source><translation>Decimales:</translation></message></context>
<context><name>TablesPage</name><message><source>Separator:</source><translation>Separador:</translation></message></context>
<context><name>EditorPage</name><message><source>Show Gutter</source><translation>Mostrar margen</translation></message></context>
<context><name>GraphsPage</name><message><source>Show Automatic</source><translation>Mostrar automáticamente</translation></message></context>
<context><name>AdvancedPage</name><message><source>Default Size</source><translation>Tamaño por defecto</translation></message></context>
<context><name>TfrmProject</name><message><source>The selected project file does not exist.</source><translation>El archivo de proyecto seleccionado no existe.</translation></message></context>
<context><name>TfrmProject</name><message><source>The selected file is an empty json file.</source><translation>El archivo seleccionado es un archivo json vacío.</translation></message></context>
<context><name>TfrmProject</name><message><source>The selected file is not defined as project.</source><translation>El archivo seleccionado no está definido como proyecto.</translation></message></context>
<context><name>TfrmProject</name><message><source>The file structure is wrong and it does not define a project.</source><translation>La estructura del archivo es incorrecta y no define un proyecto.</translation></message></context>
<context><name>TfrmProject</name><message><source>Please, verify the json file structure.</source><translation>Por favor, verifique la estructura del archivo json.</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Save file</source><translation>Guardar archivo</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Files (*.dicx)</source><translation>Archivos (*.dicx)</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Files (*.vxdb)</source><translation>Archivos (*.vxdb)</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Only a dictionary opened from a .dicx file can be saved as .dicx.</source><translation>Solo un diccionario abierto desde un archivo .dicx puede guardarse como .dicx.</translation></message></context>
<context><name>DictionaryUtil</name><message><source>The dictionary file [%1] cannot be read.</source><translation>No se puede leer el archivo de diccionario [%1].</translation></message></context>
<context><name>XmlDicxDictionary</name><message><source>Error by opening the dictionary file</source><translation>Error al abrir el archivo de diccionario</translation></message></context>
<context><name>XmlDicxDictionary</name><message><source>Error opening dictionary [%1]</source><translation>Error al abrir el diccionario [%1]</translation></message></context>
<context><name>XmlDicxDictionary</name><message><source>The files relocation for *.dicx files is not yet supported in VorX</source><translation>La reubicación de archivos de los archivos *.dicx aún no está disponible en VorX</translation></message></context>
<context><name>XmlDicxFileItem</name><message><source>File [%2] not found</source><translation>Archivo [%2] no encontrado</translation></message></context>
<context><name>XmlDicxFileItem</name><message><source>Do you want to located?</source><translation>¿Desea ubicarlo?</translation></message></context>
<context><name>XmlDicxFileItem</name><message><source>Confirm</source><translation>Confirmar</translation></message></context>
<context><name>MainWindow</name><message><source>MainWindow</source><translation>Ventana principal</translation></message></context>
<context><name>MainWindow</name><message><source> Home </source><translation> Inicio </translation></message></context>
<context><name>MainWindow</name><message><source> Project </source><translation> Proyecto </translation></message></context>
<context><name>MainWindow</name><message><source>  Dictionary  </source><translation>  Diccionario  </translation></message></context>
<context><name>MainWindow</name><message><source> File </source><translation> Archivo </translation></message></context>
<context><name>MainWindow</name><message><source>   Basic Statistics   </source><translation>   Estadísticas básicas   </translation></message></context>
<context><name>MainWindow</name><message><source>   Easy Indicators   </source><translation>   Indicadores fáciles   </translation></message></context>
<context><name>MainWindow</name><message><source>Window</source><translation>Ventana</translation></message></context>
<context><name>MainWindow</name><message><source>Help</source><translation>Ayuda</translation></message></context>
<context><name>MainWindow</name><message><source> Window </source><translation> Ventana </translation></message></context>
<context><name>MainWindow</name><message><source> Help </source><translation> Ayuda </translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>VorX File Selection</source><translation>Selección de archivos VorX</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>Filename field must not be blank in order to save a file</source><translation>El campo del nombre de archivo no debe estar vacío para guardar un archivo</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>The File Name field must contain a file</source><translation>El campo del nombre de archivo debe contener un archivo</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>Filename field must not be blank in order to be preview</source><translation>El campo del nombre de archivo no debe estar vacío para la vista previa</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>The file is corrupt and can not be read</source><translation>El archivo está dañado y no se puede leer</translation></message></context>
<context><name>MainWindow</name><message><source>The project file does not exists in the selected path</source><translation>El archivo de proyecto no existe en la ruta seleccionada</translation></message></context>
<context><name>MainWindow</name><message><source>The prjx project extension is supported in read-only mode, if you want to make changes you must save the project in the new JSON format.</source><translation>La extensión de proyecto prjx se admite solo en modo lectura; si quiere hacer cambios debe guardar el proyecto en el nuevo formato JSON.</translation></message></context>
<context><name>FileToolBar</name><message><source>The selected file does not contain the typefile: %1</source><translation>El archivo seleccionado no contiene el tipo de archivo: %1</translation></message></context>
<context><name>FileToolBar</name><message><source>The selected file %1 is not found.</source><translation>No se encuentra el archivo seleccionado %1.</translation></message></context>
<context><name>DictionaryController</name><message><source>Dictionary has been modified. Save modifications?</source><translation>El diccionario ha sido modificado. ¿Guardar las modificaciones?</translation></message></context>
<context><name>DictionaryController</name><message><source>Please, close all the windows from the application work area before exiting from the project</source><translation>Por favor, cierre todas las ventanas del área de trabajo de la aplicación antes de salir del proyecto</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Creating Table</source><translation>Creando tabla</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Dicctionary Selection</source><translation>Selección de diccionario</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Execution Canceled</source><translation>Ejecución cancelada</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Execution Failed</source><translation>La ejecución falló</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Execution Finished</source><translation>Ejecución terminada</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source><translation>Por favor, &lt;b&gt;abra&lt;/b&gt; un archivo de programa o &lt;b&gt;escriba&lt;/b&gt; un comando </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Processing</source><translation>Procesando</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Run</source><translation>Ejecutar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Table Created</source><translation>Tabla creada</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source><translation>&lt;b&gt;Seleccione al menos un diccionario&lt;/b&gt; </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source> [Unsaved]</source><translation> [Sin guardar]</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>?</source><translation>?</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cancelar</source><translation>Cancelar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cannot open file %1:
%2.</source><translation>No se puede abrir el archivo %1:
%2.</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cannot save file: </source><translation>No se puede guardar el archivo: </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Clear error list</source><translation>Vaciar la lista de errores</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Compilando...</source><translation>Compilando...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Compile</source><translation>Compilar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Copy error list</source><translation>Copiar la lista de errores</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>DEPRECATED</source><translation>OBSOLETO</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Do you want to save the changes to </source><translation>¿Desea guardar los cambios de </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Document saved</source><translation>Documento guardado</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Error de formato</source><translation>Error de formato</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>&lt;b&gt;Aparentemente el formato del texto del error recibido desde el VorEngine no coincide con el formato definido inicialmente, por lo que no es posible navegar a la línea del código donde se produce el error&lt;/b&gt; </source><translation>&lt;b&gt;Aparentemente el formato del texto del error recibido desde el VorEngine no coincide con el formato definido inicialmente, por lo que no es posible navegar a la línea del código donde se produce el error&lt;/b&gt; </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Language:</source><translation>Lenguaje:</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Open</source><translation>Abrir</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Output</source><translation>Salida</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>SUGGESTION</source><translation>SUGERENCIA</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Save As</source><translation>Guardar como</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Save</source><translation>Guardar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>USE</source><translation>USE</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Unsaved changes</source><translation>Cambios sin guardar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Untitled document</source><translation>Documento sin título</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Vorx Command Set (*.spc)</source><translation>Conjunto de comandos Vorx (*.spc)</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Warning</source><translation>Advertencia</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>All Files (*.*)</source><translation>Todos los archivos (*.*)</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Open Program </source><translation>Abrir programa </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>VorX Command Set (*.spc)</source><translation>Conjunto de comandos VorX (*.spc)</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Auto Indent</source><translation>Sangría automática</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Compile the program</source><translation>Compilar el programa</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Copy</source><translation>Copiar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cut</source><translation>Cortar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Document printer</source><translation>Impresora de documentos</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Edit</source><translation>Edición</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Exit</source><translation>Salir</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>File</source><translation>Archivo</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Find...</source><translation>Buscar...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Font...</source><translation>Fuente...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Format</source><translation>Formato</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Go To...</source><translation>Ir a...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Go to line</source><translation>Ir a la línea</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>GoTo</source><translation>Ir a</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Language</source><translation>Lenguaje</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>New</source><translation>Nuevo</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Paste</source><translation>Pegar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Print...</source><translation>Imprimir...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Printing</source><translation>Imprimiendo</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Redo</source><translation>Rehacer</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Replace...</source><translation>Reemplazar...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Run Program</source><translation>Ejecutar el programa</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Select All</source><translation>Seleccionar todo</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Show the available commands syntax</source><translation>Mostrar la sintaxis de los comandos disponibles</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Status Bar</source><translation>Barra de estado</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>SyntaxClue</source><translation>Ayuda de sintaxis</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Time/Date</source><translation>Hora/Fecha</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Tool Bar</source><translation>Barra de herramientas</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Undo</source><translation>Deshacer</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>View</source><translation>Ver</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Word Wrap</source><translation>Ajuste de línea</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>The typed code is incomplete to show a %1 assistant window</source><translation>El código escrito está incompleto para mostrar la ventana del asistente %1</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Cancel</source><translation>Cancelar</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Compiling...</source><translation>Compilando...</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Creating Table</source><translation>Creando tabla</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Dicctionary Selection</source><translation>Selección de diccionario</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Execution Canceled</source><translation>Ejecución cancelada</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Execution Failed</source><translation>La ejecución falló</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Execution Finished</source><translation>Ejecución terminada</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source><translation>Por favor, &lt;b&gt;abra&lt;/b&gt; un archivo de programa o &lt;b&gt;escriba&lt;/b&gt; un comando </translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Processing</source><translation>Procesando</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Run</source><translation>Ejecutar</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Table Created</source><translation>Tabla creada</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source><translation>&lt;b&gt;Seleccione al menos un diccionario&lt;/b&gt; </translation></message></context>
<context><name>ProcessExecuter</name><message><source>Cancel</source><translation>Cancelar</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Compiling...</source><translation>Compilando...</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Creating Table</source><translation>Creando tabla</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Dicctionary Selection</source><translation>Selección de diccionario</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Execution Canceled</source><translation>Ejecución cancelada</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Execution Failed</source><translation>La ejecución falló</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Execution Finished</source><translation>Ejecución terminada</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Processing</source><translation>Procesando</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Table Created</source><translation>Tabla creada</translation></message></context>
<context><name>ProcessExecuter</name><message><source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source><translation>&lt;b&gt;Seleccione al menos un diccionario&lt;/b&gt; </translation></message></context>
<context><name>ProcessExecuter</name><message><source>Compilation by block successful, no errors or warnings found</source><translation>Compilación por bloque correcta, no se encontraron errores ni advertencias</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Compilation successful, no errors or warnings found</source><translation>Compilación correcta, no se encontraron errores ni advertencias</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Error</source><translation>Error</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Program code is empty</source><translation>El código del programa está vacío</translation></message></context>
<context><name>ProcessExecuter</name><message><source>The executing program is empty</source><translation>El programa a ejecutar está vacío</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Form</source><translation>Formulario</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Label</source><translation>Etiqueta</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Code Variable</source><translation>Variable de código</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Geo Code Size</source><translation>Tamaño del código geográfico</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Is Selectable</source><translation>Es seleccionable</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Label Variable</source><translation>Variable de etiqueta</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Weight Variable</source><translation>Variable de ponderación</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Total Count</source><translation>Cantidad total</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Is Virtual</source><translation>Es virtual</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Pointer File</source><translation>Archivo de punteros</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Found on Disk</source><translation>Encontrado en disco</translation></message></context>
<context><name>WdEntityProperties</name><message><source>General</source><translation>General</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Documentation</source><translation>Documentación</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Alias</source><translation>Alias</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Tag</source><translation>Marca</translation></message></context>
<context><name>WdEntityProperties</name><message><source>SensitiveEntity</source><translation>Entidad sensible</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Form</source><translation>Formulario</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Variable Label</source><translation>Etiqueta de la variable</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Alias</source><translation>Alias</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Group</source><translation>Grupo</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Tag</source><translation>Marca</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Hidden</source><translation>Oculta</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Variable Categories</source><translation>Categorías de la variable</translation></message></context>
<context><name>WdVariableProperties</name><message><source>General</source><translation>General</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Documentation</source><translation>Documentación</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Sensitive Variable</source><translation>Variable sensible</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Range</source><translation>Rango</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Type</source><translation>Tipo</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Min</source><translation>Mín</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Max</source><translation>Máx</translation></message></context>
<context><name>WdVariableProperties</name><message><source>No applicable</source><translation>No aplicable</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Missing value</source><translation>Valor faltante</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Vortab native file format</source><translation>Formato de archivo nativo de Vortab</translation></message></context>
<context><name>WdVariableProperties</name><message><source>File Name</source><translation>Nombre de archivo</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Found on Disk</source><translation>Encontrado en disco</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Technical Spec.</source><translation>Especificación técnica</translation></message></context>
<context><name>TfrmProperties</name><message><source>Entity Properties</source><translation>Propiedades de la entidad</translation></message></context>
<context><name>TfrmProperties</name><message><source>Variable Properties</source><translation>Propiedades de la variable</translation></message></context>
<context><name>TfrmProperties</name><message><source>Add a new row in the category table</source><translation>Agregar una fila nueva a la tabla de categorías</translation></message></context>
<context><name>TfrmProperties</name><message><source>Copy the category table of the variable</source><translation>Copiar la tabla de categorías de la variable</translation></message></context>
<context><name>TfrmProperties</name><message><source>Paste the category table copied from another variable into the current one.</source><translation>Pegar en la variable actual la tabla de categorías copiada de otra variable.</translation></message></context>
<context><name>TfrmProperties</name><message><source>Remove the active row form the category table</source><translation>Quitar la fila activa de la tabla de categorías</translation></message></context>
<context><name>TfrmProperties</name><message><source>Clear all information in the category table</source><translation>Borrar toda la información de la tabla de categorías</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Variables</source><translation>Variables</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Loading...</source><translation>Cargando...</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Dictionary Loaded</source><translation>Diccionario cargado</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Invalid Dictionary</source><translation>Diccionario no válido</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Error validating Dictionary:</source><translation>Error al validar el diccionario:</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Dictionary has been modified. Save modifications?</source><translation>El diccionario ha sido modificado. ¿Guardar las modificaciones?</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Confirm</source><translation>Confirmar</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Please, close all the windows from the application work area before exiting from the project</source><translation>Por favor, cierre todas las ventanas del área de trabajo de la aplicación antes de salir del proyecto</translation></message></context>
<context><name>TfrmDictionary</name><message><source>The dictionary could not be written to [%1].</source><translation>No se pudo escribir el diccionario en [%1].</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Main Window</source><translation>Ventana principal</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Tool Bar</source><translation>Barra de herramientas</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Save</source><translation>Guardar</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Accept the changes end return to the Command Editor</source><translation>Aceptar los cambios y volver al editor de comandos</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Cancel</source><translation>Cancelar</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Cancel the changes and return to the Command Editor</source><translation>Cancelar los cambios y volver al editor de comandos</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Help</source><translation>Ayuda</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>By Steps</source><translation>Por pasos</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Activate step by step</source><translation>Activar paso a paso</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>There is no open dictionary</source><translation>No hay ningún diccionario abierto</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Entity</source><translation>Entidad</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Choose new variable entity</source><translation>Elija la entidad de la nueva variable</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Name</source><translation>Nombre</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>New variable name</source><translation>Nombre de la nueva variable</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Type</source><translation>Tipo</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Choose new variable type</source><translation>Elija el tipo de la nueva variable</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>As</source><translation>Como</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Define scheme</source><translation>Esquema de definición</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Define</source><translation>Definir</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Weight</source><translation>Ponderación</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Set weight</source><translation>Establecer la ponderación</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Build a weight expression</source><translation>Construir una expresión de ponderación</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Clear the weight expression</source><translation>Borrar la expresión de ponderación</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Write the weight expression or use the button to build one</source><translation>Escriba la expresión de ponderación o use el botón para construirla</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Invalid variable name [ %1 ]</source><translation>Nombre de variable no válido [ %1 ]</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source> in the [WEIGHT] expression
</source><translation> en la expresión [WEIGHT]
</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>It is expected a variable from entities over [ %1 ]</source><translation>Se espera una variable de las entidades por encima de [ %1 ]</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>The variable does not be found</source><translation>No se encuentra la variable</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>It is not possible to use variables type String as weight</source><translation>No es posible usar variables de tipo String como ponderación</translation></message></context>
<context><name>AdvancedTab</name><message><source>Like variable</source><translation>Variable semejante</translation></message></context>
<context><name>AdvancedTab</name><message><source>Default value</source><translation>Valor por defecto</translation></message></context>
<context><name>AdvancedTab</name><message><source>Assign Missing</source><translation>Asignar ausente</translation></message></context>
<context><name>AdvancedTab</name><message><source>Assign Not Applicable</source><translation>Asignar no aplicable</translation></message></context>
<context><name>AdvancedTab</name><message><source>Sensitive</source><translation>Sensible</translation></message></context>
<context><name>AdvancedTab</name><message><source>Sensitive limit</source><translation>Límite de sensibilidad</translation></message></context>
<context><name>DocumentationTab</name><message><source>Label</source><translation>Etiqueta</translation></message></context>
<context><name>DocumentationTab</name><message><source>Code</source><translation>Código</translation></message></context>
<context><name>DocumentationTab</name><message><source>Documentation</source><translation>Documentación</translation></message></context>
<context><name>DocumentationTab</name><message><source>Delete the selected element from the list</source><translation>Eliminar de la lista el elemento seleccionado</translation></message></context>
<context><name>DocumentationTab</name><message><source>Clear all elements in the list</source><translation>Borrar todos los elementos de la lista</translation></message></context>
<context><name>DocumentationTab</name><message><source>The text [ %1 ] cannot be written in the command</source><translation>El texto [ %1 ] no puede escribirse en el comando</translation></message></context>
<context><name>ExpressionTab</name><message><source>Build a filter expression</source><translation>Construir una expresión de filtro</translation></message></context>
<context><name>ExpressionTab</name><message><source>Delete the filter condition</source><translation>Eliminar la condición de filtro</translation></message></context>
<context><name>FilterTab</name><message><source>Filter</source><translation>Filtro</translation></message></context>
<context><name>FilterTab</name><message><source>Write the filter expression or use the button to build one</source><translation>Escriba la expresión de filtro o use el botón para construirla</translation></message></context>
<context><name>FilterTab</name><message><source>Choose one of the available filters in the list</source><translation>Elija uno de los filtros disponibles en la lista</translation></message></context>
<context><name>CountTab</name><message><source>Entity to be Counted</source><translation>Entidad a contar</translation></message></context>
<context><name>CountTab</name><message><source>Choose the entity to be Counted</source><translation>Elija la entidad a contar</translation></message></context>
<context><name>NumberTab</name><message><source>Entity Starting Number</source><translation>Entidad que reinicia la numeración</translation></message></context>
<context><name>RatioTab</name><message><source>Origen</source><translation>Origen</translation></message></context>
<context><name>RatioTab</name><message><source>Minimum</source><translation>Mínimo</translation></message></context>
<context><name>RatioTab</name><message><source>Maximum</source><translation>Máximo</translation></message></context>
<context><name>RatioTab</name><message><source>Add a new range to the list</source><translation>Añadir un nuevo rango a la lista</translation></message></context>
<context><name>RatioTab</name><message><source>Remove the selected range from the list</source><translation>Quitar de la lista el rango seleccionado</translation></message></context>
<context><name>RatioTab</name><message><source>Clear all ranges in the list</source><translation>Borrar todos los rangos de la lista</translation></message></context>
<context><name>RatioTab</name><message><source>Invalid variable name [ %1 ] in the </source><translation>Nombre de variable no válido [ %1 ] en la </translation></message></context>
<context><name>RatioTab</name><message><source>Invalid entity [ %1 ] in the </source><translation>Entidad no válida [ %1 ] en la </translation></message></context>
<context><name>RatioTab</name><message><source>expression</source><translation>expresión</translation></message></context>
<context><name>RatioTab</name><message><source>No especifiaction was informed in the indicator range [%1]</source><translation>No se indicó ninguna especificación en el rango del indicador [%1]</translation></message></context>
<context><name>RatioTab</name><message><source>Conversion error in indicator range [%1] [%2] %3</source><translation>Error de conversión en el rango del indicador [%1] [%2] %3</translation></message></context>
<context><name>RatioTab</name><message><source>Invalid MIN value in the RATIO ranges</source><translation>Valor MIN no válido en los rangos de RATIO</translation></message></context>
<context><name>RatioTab</name><message><source>Invalid MAX value in the RATIO ranges</source><translation>Valor MAX no válido en los rangos de RATIO</translation></message></context>
<context><name>RangeTab</name><message><source>Invalid MIN value in the ranges</source><translation>Valor MIN no válido en los rangos</translation></message></context>
<context><name>RangeTab</name><message><source>Invalid MAX value in the ranges</source><translation>Valor MAX no válido en los rangos</translation></message></context>
<context><name>FractionTab</name><message><source>Numerator</source><translation>Numerador</translation></message></context>
<context><name>FractionTab</name><message><source>Denominator</source><translation>Denominador</translation></message></context>
<context><name>IndicatorTab</name><message><source>Numerator</source><translation>Numerador</translation></message></context>
<context><name>IndicatorTab</name><message><source>Denominator</source><translation>Denominador</translation></message></context>
<context><name>IndicatorTab</name><message><source>Filter to select cases for the numerator</source><translation>Filtro para seleccionar los casos del numerador</translation></message></context>
<context><name>IndicatorTab</name><message><source>Filter to select cases for the denominator</source><translation>Filtro para seleccionar los casos del denominador</translation></message></context>
<context><name>IndicatorTab</name><message><source>Expression in the [ %1 ] has to be informed.</source><translation>Debe indicarse la expresión de [ %1 ].</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>DEFINE Assistant_</source><translation>Asistente DEFINE_</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Range</source><translation>Rango</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Define ranges</source><translation>Definir rangos</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Save Panel</source><translation>Panel de guardado</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Show the save panel</source><translation>Mostrar el panel de guardado</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Define filter</source><translation>Definir filtro</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Show the advanced panel</source><translation>Mostrar el panel avanzado</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Show the documentation panel</source><translation>Mostrar el panel de documentación</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Variable must have a name</source><translation>La variable debe tener un nombre</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Invalid Entity</source><translation>Entidad no válida</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Entity to be processed in the [%1] panel is invalid</source><translation>La entidad a procesar en el panel [%1] no es válida</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>No valid elements in the Range panel</source><translation>No hay elementos válidos en el panel de rangos</translation></message></context>
<context><name>SumTab</name><message><source>Variable to be Summed</source><translation>Variable a sumar</translation></message></context>
<context><name>SumTab</name><message><source>Invalid variable name [ %1 ] in the </source><translation>Nombre de variable no válido [ %1 ] en la </translation></message></context>
<context><name>SumTab</name><message><source>expression</source><translation>expresión</translation></message></context>
<context><name>SumTab</name><message><source>Invalid variable name [ %1 ]</source><translation>Nombre de variable no válido [ %1 ]</translation></message></context>
<context><name>SumTab</name><message><source>It is expected a variable from entities under [ %1 ]</source><translation>Se espera una variable de las entidades por debajo de [ %1 ]</translation></message></context>
<context><name>SumTab</name><message><source>The variable does not be found</source><translation>No se encontró la variable</translation></message></context>
<context><name>SumTab</name><message><source>It is not possible to use variables type String</source><translation>No es posible usar variables de tipo String</translation></message></context>
<context><name>AverageTab</name><message><source>Expression to Calculate the Average</source><translation>Expresión para calcular el promedio</translation></message></context>
<context><name>MaximumTab</name><message><source>Expression to Calculate the Maximum</source><translation>Expresión para calcular el máximo</translation></message></context>
<context><name>MedianTab</name><message><source>Expression to Calculate the Median</source><translation>Expresión para calcular la mediana</translation></message></context>
<context><name>MinimumTab</name><message><source>Expression to Calculate the Minimum</source><translation>Expresión para calcular el mínimo</translation></message></context>
<context><name>SampleTab</name><message><source>Random</source><translation>Aleatorio</translation></message></context>
<context><name>SampleTab</name><message><source>Systematic</source><translation>Sistemático</translation></message></context>
<context><name>SampleTab</name><message><source>Sample Number</source><translation>Número de muestra</translation></message></context>
<context><name>SampleTab</name><message><source>Sampling type (Random o Systematic)</source><translation>Tipo de muestreo (aleatorio o sistemático)</translation></message></context>
<context><name>SampleTab</name><message><source>One of every X cases or random number between 1 to X</source><translation>Uno de cada X casos o número aleatorio entre 1 y X</translation></message></context>
<context><name>SampleTab</name><message><source>Sample field should be numeric</source><translation>El campo de muestra debe ser numérico</translation></message></context>
<context><name>SampleTab</name><message><source>Sample Systematic needs a variable of type BOOL</source><translation>La muestra sistemática necesita una variable de tipo BOOL</translation></message></context>
<context><name>RecodeTab</name><message><source>Origen</source><translation>Origen</translation></message></context>
<context><name>RecodeTab</name><message><source>Variable to be recoded </source><translation>Variable a recodificar </translation></message></context>
<context><name>RecodeTab</name><message><source>Set ELSE value</source><translation>Fijar el valor ELSE</translation></message></context>
<context><name>RecodeTab</name><message><source>Code for the ELSE clause</source><translation>Código de la cláusula ELSE</translation></message></context>
<context><name>RecodeTab</name><message><source>From</source><translation>Desde</translation></message></context>
<context><name>RecodeTab</name><message><source>To</source><translation>Hasta</translation></message></context>
<context><name>RecodeTab</name><message><source>Code</source><translation>Código</translation></message></context>
<context><name>RecodeTab</name><message><source>No complete recode intervals were specified</source><translation>No se indicó ningún intervalo de recodificación completo</translation></message></context>
<context><name>RecodeTab</name><message><source>Defined variable by a VORCODE statement should be of type INTEGER or BOOL</source><translation>La variable definida por una recodificación debe ser de tipo INTEGER o BOOL</translation></message></context>
<context><name>RecodeTab</name><message><source>Invalid From value in the RECODE ranges</source><translation>Valor Desde no válido en los intervalos de RECODE</translation></message></context>
<context><name>RecodeTab</name><message><source>Invalid To value in the RECODE ranges</source><translation>Valor Hasta no válido en los intervalos de RECODE</translation></message></context>
<context><name>RecodeTab</name><message><source>Invalid Code clause in the RECODE ranges</source><translation>Código no válido en los intervalos de RECODE</translation></message></context>
<context><name>SwitchTab</name><message><source>Case</source><translation>Caso</translation></message></context>
<context><name>SwitchTab</name><message><source>Assign</source><translation>Asignar</translation></message></context>
<context><name>SwitchTab</name><message><source>Build a switch expression</source><translation>Construir una expresión SWITCH</translation></message></context>
<context><name>SwitchTab</name><message><source>Code for ELSE value</source><translation>Código del valor ELSE</translation></message></context>
<context><name>SwitchTab</name><message><source>No valid elements in the SWITCH panel</source><translation>No hay elementos válidos en el panel SWITCH</translation></message></context>
<context><name>SwitchTab</name><message><source>Invalid CASE clause in the SWITCH panel</source><translation>Cláusula CASE no válida en el panel SWITCH</translation></message></context>
<context><name>SwitchTab</name><message><source>Invalid ASSING clause in the SWITCH panel</source><translation>Cláusula ASSIGN no válida en el panel SWITCH</translation></message></context>
<context><name>SavePanelTab</name><message><source>Save variable</source><translation>Guardar variable</translation></message></context>
<context><name>SavePanelTab</name><message><source>File Name</source><translation>Nombre de archivo</translation></message></context>
<context><name>SavePanelTab</name><message><source>Overwrite</source><translation>Sobrescribir</translation></message></context>
<context><name>SavePanelTab</name><message><source>Alias</source><translation>Alias</translation></message></context>
<context><name>SavePanelTab</name><message><source>Group</source><translation>Grupo</translation></message></context>
<context><name>SavePanelTab</name><message><source>Filename is empty</source><translation>El nombre de archivo está vacío</translation></message></context>
<context><name>SavePanelTab</name><message><source>Save VorX data file </source><translation>Guardar archivo de datos VorX </translation></message></context>
<context><name>SavePanelTab</name><message><source>The variable cannot be saved into the database file [ %1 ]</source><translation>La variable no puede guardarse en el archivo de la base de datos [ %1 ]</translation></message></context>
<context><name>SavePanelTab</name><message><source>The text [ %1 ] cannot be written in the command</source><translation>El texto [ %1 ] no puede escribirse en el comando</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Frequency of </source><translation>Frecuencia de </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Tool Bar</source><translation>Barra de herramientas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Table Specifications</source><translation>Especificaciones de la tabla</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Run Specifications</source><translation>Especificaciones de ejecución</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Advanced Specifications</source><translation>Especificaciones avanzadas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Compile</source><translation>Compilar</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Compile (F5)</source><translation>Compilar (F5)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Run</source><translation>Ejecutar</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Run (F9)</source><translation>Ejecutar (F9)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>See request in programming language</source><translation>Ver la solicitud en lenguaje de programación</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Help</source><translation>Ayuda</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Distribution of</source><translation>Distribución de</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>DragDrop variables from the dictionary</source><translation>Arrastre variables desde el diccionario</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete selected items</source><translation>Borrar los elementos seleccionados</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Move to the row variables</source><translation>Mover a las variables de fila</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Average of</source><translation>Promedio de</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Move to the calculated variables</source><translation>Mover a las variables calculadas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Move to the column variables</source><translation>Mover a las variables de columna</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Variable</source><translation>Variable</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Crossed with</source><translation>Cruzada con</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Show more specifications</source><translation>Mostrar más especificaciones</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Identification</source><translation>Identificación</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Title         </source><translation>Título        </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Optional title for the result</source><translation>Título opcional del resultado</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Area Selection</source><translation>Selección de áreas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>File          </source><translation>Archivo       </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose one of the available selection files in the list</source><translation>Elija uno de los archivos de selección de la lista</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Geographic Selection File specification</source><translation>Borrar la especificación del archivo de selección geográfica</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose the Geographic Selection File</source><translation>Elegir el archivo de selección geográfica</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Inline  </source><translation>En línea</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose the entity to use as the INLINE selection</source><translation>Elija la entidad de la selección INLINE</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Entity name and value, for a quick selection. Example COUNTRY6 </source><translation>Nombre y valor de la entidad, para una selección rápida. Ejemplo COUNTRY6 </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Areabreak</source><translation>Corte por áreas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Results presented by geographical areas</source><translation>Resultados presentados por áreas geográficas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Areabreak specification</source><translation>Borrar la especificación del corte por áreas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Advanced</source><translation>Avanzado</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Universal Filter</source><translation>Filtro universal</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Type the filter expression or use the expression builder </source><translation>Escriba la expresión del filtro o use el constructor de expresiones </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the filter specification</source><translation>Borrar la especificación del filtro</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose one of the available filters in the list</source><translation>Elija uno de los filtros de la lista</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Build the Filter expression</source><translation>Construir la expresión del filtro</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Weight and Tally</source><translation>Ponderación y conteo</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>WEIGHT usage</source><translation>Uso de WEIGHT</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Overrides the weight usage setting in Preferences</source><translation>Reemplaza el uso de la ponderación de las Preferencias</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Overrides the weight usage setting in preference</source><translation>Reemplaza el uso de la ponderación de las preferencias</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Specific weight</source><translation>Ponderación específica</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Auto weight</source><translation>Ponderación automática</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>No weight</source><translation>Sin ponderación</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Type the weight expression or use the expression builder</source><translation>Escriba la expresión de ponderación o use el constructor de expresiones</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Build the Weight expression</source><translation>Construir la expresión de ponderación</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Weight specification</source><translation>Borrar la especificación de ponderación</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Tally</source><translation>Conteo</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Use a specific tally</source><translation>Usar un conteo específico</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Type the tally expression or use the expression builder</source><translation>Escriba la expresión de conteo o use el constructor de expresiones</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Build the Tally expression</source><translation>Construir la expresión de conteo</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Tally specification</source><translation>Borrar la especificación de conteo</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>None</source><translation>Ninguno</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>VorX Selection Files (*.json)</source><translation>Archivos de selección VorX (*.json)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>All Files (*)</source><translation>Todos los archivos (*)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Error in INLINE Selection Code</source><translation>Error en el código de la selección INLINE</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>requires at least one variable</source><translation>requiere al menos una variable</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Quick View</source><translation>Vista rápida</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Move variable Up in the list</source><translation>Subir la variable en la lista</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Move variable Down in the list</source><translation>Bajar la variable en la lista</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Delete Variable</source><translation>Borrar la variable</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Edit Variable</source><translation>Editar la variable</translation></message></context>
<context><name>StsAreaList</name><message><source>Easy Table - Arealist</source><translation>Tabla fácil - Lista de áreas</translation></message></context>
<context><name>StsAreaList</name><message><source>Area List of</source><translation>Lista de áreas de</translation></message></context>
<context><name>StsAreaList</name><message><source>Arealist of </source><translation>Lista de áreas de </translation></message></context>
<context><name>StsAreaList</name><message><source>Output Level</source><translation>Nivel de salida</translation></message></context>
<context><name>StsAreaList</name><message><source>Clean the variable list</source><translation>Limpiar la lista de variables</translation></message></context>
<context><name>StsAreaList</name><message><source>Move the item up in the list</source><translation>Subir el elemento en la lista</translation></message></context>
<context><name>StsAreaList</name><message><source>Move the item down in the list</source><translation>Bajar el elemento en la lista</translation></message></context>
<context><name>StsAreaList</name><message><source>Please, only variables belonging to the view level entity or above could be viewed</source><translation>Solo pueden verse variables de la entidad del nivel de vista o de las superiores</translation></message></context>
<context><name>StsAreaList</name><message><source>The output level %1 is no entity of the open dictionary</source><translation>El nivel de salida %1 no es una entidad del diccionario abierto</translation></message></context>
<context><name>StsAverage</name><message><source>Easy Table - Average</source><translation>Tabla fácil - Promedio</translation></message></context>
<context><name>StsAverage</name><message><source>Average of</source><translation>Promedio de</translation></message></context>
<context><name>StsAverage</name><message><source>Average of </source><translation>Promedio de </translation></message></context>
<context><name>StsAverage</name><message><source>requires at least one variable to be calculated</source><translation>requiere al menos una variable a calcular</translation></message></context>
<context><name>StsAverage</name><message><source>requires at least one row variable if a column variable is used</source><translation>requiere al menos una variable de fila si se usa una variable de columna</translation></message></context>
<context><name>StsContextMenu</name><message><source>Quick View</source><translation>Vista rápida</translation></message></context>
<context><name>StsContextMenu</name><message><source>Move variable Up in the list</source><translation>Subir la variable en la lista</translation></message></context>
<context><name>StsContextMenu</name><message><source>Move variable Down in the list</source><translation>Bajar la variable en la lista</translation></message></context>
<context><name>StsContextMenu</name><message><source>Cut</source><translation>Cortar</translation></message></context>
<context><name>StsContextMenu</name><message><source>Paste</source><translation>Pegar</translation></message></context>
<context><name>StsContextMenu</name><message><source>Delete Variable</source><translation>Borrar la variable</translation></message></context>
<context><name>StsCount</name><message><source>Easy Table - Count</source><translation>Tabla fácil - Conteo</translation></message></context>
<context><name>StsCount</name><message><source>Counting of Elements</source><translation>Conteo de elementos</translation></message></context>
<context><name>StsCount</name><message><source>Count of </source><translation>Conteo de </translation></message></context>
<context><name>StsCount</name><message><source>Sort</source><translation>Orden</translation></message></context>
<context><name>StsCount</name><message><source>Natural Order</source><translation>Orden natural</translation></message></context>
<context><name>StsCount</name><message><source>Ascending</source><translation>Ascendente</translation></message></context>
<context><name>StsCount</name><message><source>Descending</source><translation>Descendente</translation></message></context>
<context><name>StsCount</name><message><source>At least one entity should exist in the list to execute the Count</source><translation>Debe haber al menos una entidad en la lista para ejecutar el conteo</translation></message></context>
<context><name>StsCountContextMenu</name><message><source>Move variable Up in the list</source><translation>Subir la variable en la lista</translation></message></context>
<context><name>StsCountContextMenu</name><message><source>Move variable Down in the list</source><translation>Bajar la variable en la lista</translation></message></context>
<context><name>StsCountContextMenu</name><message><source>Delete Variable</source><translation>Borrar la variable</translation></message></context>
<context><name>StsCrossTab</name><message><source>Easy Table - Cross Tab</source><translation>Tabla fácil - Tabla cruzada</translation></message></context>
<context><name>StsCrossTab</name><message><source>Crosstab of </source><translation>Tabla cruzada de </translation></message></context>
<context><name>StsCrossTab</name><message><source>requires at least one row variable</source><translation>requiere al menos una variable de fila</translation></message></context>
<context><name>StsCrossTab</name><message><source>requires at least one column variable</source><translation>requiere al menos una variable de columna</translation></message></context>
<context><name>StsFrequencies</name><message><source>Easy Table - Frequency</source><translation>Tabla fácil - Frecuencia</translation></message></context>
<context><name>StsMaximum</name><message><source>Easy Table - Maximum</source><translation>Tabla fácil - Máximo</translation></message></context>
<context><name>StsMaximum</name><message><source>Maximum of</source><translation>Máximo de</translation></message></context>
<context><name>StsMaximum</name><message><source>Maximum of </source><translation>Máximo de </translation></message></context>
<context><name>StsMedian</name><message><source>Easy Table - Median</source><translation>Tabla fácil - Mediana</translation></message></context>
<context><name>StsMedian</name><message><source>Median of</source><translation>Mediana de</translation></message></context>
<context><name>StsMedian</name><message><source>Median of </source><translation>Mediana de </translation></message></context>
<context><name>StsMinimum</name><message><source>Easy Table - Minimum</source><translation>Tabla fácil - Mínimo</translation></message></context>
<context><name>StsMinimum</name><message><source>Minimum of</source><translation>Mínimo de</translation></message></context>
<context><name>StsMinimum</name><message><source>Minimum of </source><translation>Mínimo de </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>The %1 cannot hold a double quote, a line break or a final backslash</source><translation>El %1 no puede contener comillas dobles, saltos de línea ni una barra invertida final</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>inline selection code</source><translation>código de la selección en línea</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>selection file name</source><translation>nombre del archivo de selección</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>title</source><translation>título</translation></message></context>
<context><name>StsStatistics</name><message><source>Easy Table - Statistics</source><translation>Tabla fácil - Estadísticas</translation></message></context>
<context><name>StsStatistics</name><message><source>Statistics of </source><translation>Estadísticas de </translation></message></context>
<context><name>StsView</name><message><source>Easy Table - View</source><translation>Tabla fácil - Vista</translation></message></context>
<context><name>StsView</name><message><source>View</source><translation>Vista</translation></message></context>
<context><name>StsView</name><message><source>View of </source><translation>Vista de </translation></message></context>
<context><name>StsViewTableModel</name><message><source>Please, only variables belonging to the view level entity or above could be viewed</source><translation>Solo pueden verse variables de la entidad del nivel de vista o de las superiores</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>TABLE Assistant_</source><translation>Asistente TABLE_</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Filter</source><translation>Filtro</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Define filter</source><translation>Definir el filtro</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Presentation</source><translation>Presentación</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Set Presentation for the Table</source><translation>Establecer la presentación de la tabla</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Styles</source><translation>Estilos</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Set Styles for the Table</source><translation>Establecer los estilos de la tabla</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Save</source><translation>Guardar</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Set Save for the Table</source><translation>Establecer el guardado de la tabla</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>The text [ %1 ] cannot be written between double quotes</source><translation>El texto [ %1 ] no puede escribirse entre comillas dobles</translation></message></context>
<context><name>TableCentralWidget</name><message><source>Table</source><translation>Tabla</translation></message></context>
<context><name>TableCentralWidget</name><message><source>New variable name</source><translation>Nombre de la nueva variable</translation></message></context>
<context><name>TableCentralWidget</name><message><source>As</source><translation>Como</translation></message></context>
<context><name>TableCentralWidget</name><message><source>Define scheme</source><translation>Esquema de definición</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Variables</source><translation>Variables</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Clear the selected variables</source><translation>Borrar las variables seleccionadas</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>DragDrop variables from the Dictionary or the Command Editor</source><translation>Arrastre variables desde el diccionario o el editor de comandos</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Weight</source><translation>Ponderación</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Tally</source><translation>Recuento</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Clear the weight expression</source><translation>Borrar la expresión de ponderación</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Write the weight expression or use the button to build one</source><translation>Escriba la expresión de ponderación o use el botón para construirla</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Table requires at least one variable in the Variable list</source><translation>La tabla requiere al menos una variable en la lista de variables</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Output Level</source><translation>Nivel de salida</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Remove the selected element from the list</source><translation>Quitar de la lista el elemento seleccionado</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Clear all elements in the list</source><translation>Borrar todos los elementos de la lista</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Move the item up in the list</source><translation>Subir el elemento en la lista</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Move the item down in the list</source><translation>Bajar el elemento en la lista</translation></message></context>
<context><name>AreaListTableTab</name><message><source>DragDrop variables from the Dictionary or the Command Editor</source><translation>Arrastre variables desde el diccionario o el editor de comandos</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Sort Specifications</source><translation>Especificaciones de orden</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Define scheme</source><translation>Esquema de definición</translation></message></context>
<context><name>AreaListTableTab</name><message><source>There should have at least one element in the arealist</source><translation>Debe haber al menos un elemento en el arealist</translation></message></context>
<context><name>ViewTableTab</name><message><source>View Level</source><translation>Nivel de la vista</translation></message></context>
<context><name>ViewTableTab</name><message><source>Define the Entity for the View</source><translation>Defina la entidad de la vista</translation></message></context>
<context><name>ViewTableTab</name><message><source>Variables</source><translation>Variables</translation></message></context>
<context><name>ViewTableTab</name><message><source>Clear the variables list</source><translation>Borrar la lista de variables</translation></message></context>
<context><name>ViewTableTab</name><message><source>DragDrop variables from the Dictionary or the Command Editor</source><translation>Arrastre variables desde el diccionario o el editor de comandos</translation></message></context>
<context><name>ViewTableTab</name><message><source>Table requires at least one variable in the Variable list</source><translation>La tabla requiere al menos una variable en la lista de variables</translation></message></context>
<context><name>TableListTableTab</name><message><source>Add a new item in the list</source><translation>Añadir un nuevo elemento a la lista</translation></message></context>
<context><name>TableListTableTab</name><message><source>Remove the selected item from the list</source><translation>Quitar de la lista el elemento seleccionado</translation></message></context>
<context><name>TableListTableTab</name><message><source>Clear all items in the list</source><translation>Borrar todos los elementos de la lista</translation></message></context>
<context><name>TableListTableTab</name><message><source>Move the item up in the list</source><translation>Subir el elemento en la lista</translation></message></context>
<context><name>TableListTableTab</name><message><source>Move the item down in the list</source><translation>Bajar el elemento en la lista</translation></message></context>
<context><name>TableListTableTab</name><message><source>Drag the tables you want to list from the Command Editor</source><translation>Arrastre desde el editor de comandos las tablas que desea listar</translation></message></context>
<context><name>TableListTableTab</name><message><source>Tables</source><translation>Tablas</translation></message></context>
<context><name>TableListTableTab</name><message><source>There should have at least one element in the table list.</source><translation>Debe haber al menos un elemento en la lista de tablas.</translation></message></context>
<context><name>TabOpTab</name><message><source>Table Expression</source><translation>Expresión de tablas</translation></message></context>
<context><name>TabOpTab</name><message><source>Build a table expression</source><translation>Construir una expresión de tablas</translation></message></context>
<context><name>TabOpTab</name><message><source>Clear the table expression</source><translation>Borrar la expresión de tablas</translation></message></context>
<context><name>TabOpTab</name><message><source>Write the table expression or use the button to build one</source><translation>Escriba la expresión de tablas o use el botón para construirla</translation></message></context>
<context><name>PresentationTab</name><message><source>Table Title</source><translation>Título de la tabla</translation></message></context>
<context><name>PresentationTab</name><message><source>Optional title to be shown in the output</source><translation>Título opcional que se muestra en la salida</translation></message></context>
<context><name>PresentationTab</name><message><source>Clear table title</source><translation>Borrar el título de la tabla</translation></message></context>
<context><name>PresentationTab</name><message><source>Decimals</source><translation>Decimales</translation></message></context>
<context><name>SaveTab</name><message><source>Save Table</source><translation>Guardar la tabla</translation></message></context>
<context><name>SaveTab</name><message><source>Mark to save the table in an output file</source><translation>Marque para guardar la tabla en un archivo de salida</translation></message></context>
<context><name>SaveTab</name><message><source>Choose the output file type for the table</source><translation>Elija el tipo de archivo de salida de la tabla</translation></message></context>
<context><name>SaveTab</name><message><source>Search for Output Filename</source><translation>Buscar el nombre del archivo de salida</translation></message></context>
<context><name>SaveTab</name><message><source>Clear the table filename field</source><translation>Borrar el campo del nombre de archivo de la tabla</translation></message></context>
<context><name>SaveTab</name><message><source>Overwrite</source><translation>Sobrescribir</translation></message></context>
<context><name>SaveTab</name><message><source>Overwrite the Output File</source><translation>Sobrescribir el archivo de salida</translation></message></context>
<context><name>SaveTab</name><message><source>Save Graph</source><translation>Guardar el gráfico</translation></message></context>
<context><name>SaveTab</name><message><source>Mark to save the graph in an output file</source><translation>Marque para guardar el gráfico en un archivo de salida</translation></message></context>
<context><name>SaveTab</name><message><source>Choose the output file for the graph</source><translation>Elija el archivo de salida del gráfico</translation></message></context>
<context><name>SaveTab</name><message><source>Name for the output graph file</source><translation>Nombre del archivo de salida del gráfico</translation></message></context>
<context><name>SaveTab</name><message><source>Clear the graph filename field</source><translation>Borrar el campo del nombre de archivo del gráfico</translation></message></context>
<context><name>SaveTab</name><message><source>Choose the output graph format </source><translation>Elija el formato del gráfico de salida </translation></message></context>
<context><name>SaveTab</name><message><source>File Type</source><translation>Tipo de archivo</translation></message></context>
<context><name>SaveTab</name><message><source>File Name</source><translation>Nombre de archivo</translation></message></context>
<context><name>SaveTab</name><message><source>Graph format</source><translation>Formato del gráfico</translation></message></context>
<context><name>SaveTab</name><message><source>Table filename must be informed</source><translation>Debe indicarse el nombre del archivo de la tabla</translation></message></context>
<context><name>SaveTab</name><message><source>Graph filename must be informed</source><translation>Debe indicarse el nombre del archivo del gráfico</translation></message></context>
<context><name>SaveTab</name><message><source>Output data file </source><translation>Archivo de datos de salida </translation></message></context>
<context><name>SaveTab</name><message><source>Output graph file </source><translation>Archivo del gráfico de salida </translation></message></context>
<context><name>SaveTab</name><message><source>Excel files (*.xlsx);;All files (*)</source><translation>Archivos de Excel (*.xlsx);;Todos los archivos (*)</translation></message></context>
<context><name>SaveTab</name><message><source>Bitmap files (*.bmp);;Enhanced meta files (*.emf);;Windows meta files (*.wmf);;All files (*.*)</source><translation>Archivos de mapa de bits (*.bmp);;Metarchivos mejorados (*.emf);;Metarchivos de Windows (*.wmf);;Todos los archivos (*.*)</translation></message></context>
<context><name>StylesTab</name><message><source>Table</source><translation>Tabla</translation></message></context>
<context><name>StylesTab</name><message><source>Graph</source><translation>Gráfico</translation></message></context>
<context><name>StylesTab</name><message><source>Map</source><translation>Mapa</translation></message></context>
<context><name>StylesTab</name><message><source>Choose a table style file</source><translation>Elija un archivo de estilo de tabla</translation></message></context>
<context><name>StylesTab</name><message><source>Choose a graph style file</source><translation>Elija un archivo de estilo de gráfico</translation></message></context>
<context><name>StylesTab</name><message><source>Choose a map style file</source><translation>Elija un archivo de estilo de mapa</translation></message></context>
<context><name>StylesTab</name><message><source>Composition file to be used as the table style</source><translation>Archivo de composición que se usará como estilo de la tabla</translation></message></context>
<context><name>StylesTab</name><message><source>Composition file to be used as the graph style for the table graph</source><translation>Archivo de composición que se usará como estilo del gráfico de la tabla</translation></message></context>
<context><name>StylesTab</name><message><source>Composition file to be used as the map style for the table map</source><translation>Archivo de composición que se usará como estilo del mapa de la tabla</translation></message></context>
</TS>
