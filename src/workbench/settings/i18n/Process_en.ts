<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context><name>SelectorLanguageDlg</name><message><source>Select Language</source><translation>Select Language</translation></message></context>
<context><name>SelectorLanguageDlg</name><message><source>Language</source><translation>Language</translation></message></context>
<context><name>MultiSelectComboBox</name><message><source>Search..</source><translation>Search..</translation></message></context>
</TS>
