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
</TS>
