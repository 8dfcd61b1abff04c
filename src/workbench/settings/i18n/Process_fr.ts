<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context><name>SelectorLanguageDlg</name><message><source>Select Language</source><translation>Choisissez la langue</translation></message></context>
<context><name>SelectorLanguageDlg</name><message><source>Language</source><translation>Langue</translation></message></context>
<context><name>MultiSelectComboBox</name><message><source>Search..</source><translation>Rechercher..</translation></message></context>
</TS>
