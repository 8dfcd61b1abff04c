<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context><name>SelectorLanguageDlg</name><message><source>Select Language</source><translation>Seleccione el idioma</translation></message></context>
<context><name>SelectorLanguageDlg</name><message><source>Language</source><translation>Idioma</translation></message></context>
<context><name>MultiSelectComboBox</name><message><source>Search..</source><translation>Buscar..</translation></message></context>
</TS>
