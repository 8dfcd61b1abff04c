<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context><name>MainWindow</name><message><source>FILE</source><translation>FICHIER</translation></message></context>
<context><name>MainWindow</name><message><source>  DATA BASE  </source><translation>  BASE DE DONNÉES  </translation></message></context>
<context><name>MainWindow</name><message><source>  DATASET DEFINITION  </source><translation>  DÉFINITION DES DONNÉES  </translation></message></context>
<context><name>MainWindow</name><message><source>  TOOLS  </source><translation>  OUTILS  </translation></message></context>
<context><name>MainWindow</name><message><source>  UTILITIES  </source><translation>  UTILITAIRES  </translation></message></context>
<context><name>MainWindow</name><message><source> HELP </source><translation> AIDE </translation></message></context>
<context><name>MainWindow</name><message><source>New</source><translation>Nouveau</translation></message></context>
<context><name>MainWindow</name><message><source>Open</source><translation>Ouvrir</translation></message></context>
<context><name>MainWindow</name><message><source>Save</source><translation>Enregistrer</translation></message></context>
<context><name>MainWindow</name><message><source>Preferences</source><translation>Préférences</translation></message></context>
<context><name>ConfigDialog</name><message><source>General</source><translation>Général</translation></message></context>
<context><name>ConfigDialog</name><message><source>Process</source><translation>Traitement</translation></message></context>
<context><name>ConfigDialog</name><message><source>Advanced</source><translation>Avancé</translation></message></context>
<context><name>ConfigDialog</name><message><source>Preferences</source><translation>Préférences</translation></message></context>
<context><name>HelpToolBar</name><message><source>About</source><translation>À propos</translation></message></context>
</TS>
