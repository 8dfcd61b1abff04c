<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context><name>MainWindow</name><message><source>FILE</source><translation>ARCHIVO</translation></message></context>
<context><name>MainWindow</name><message><source>  DATA BASE  </source><translation>  BASE DE DATOS  </translation></message></context>
<context><name>MainWindow</name><message><source>  DATASET DEFINITION  </source><translation>  DEFINICIÓN DE DATOS  </translation></message></context>
<context><name>MainWindow</name><message><source>  TOOLS  </source><translation>  HERRAMIENTAS  </translation></message></context>
<context><name>MainWindow</name><message><source>  UTILITIES  </source><translation>  UTILIDADES  </translation></message></context>
<context><name>MainWindow</name><message><source> HELP </source><translation> AYUDA </translation></message></context>
<context><name>MainWindow</name><message><source>New</source><translation>Nuevo</translation></message></context>
<context><name>MainWindow</name><message><source>Open</source><translation>Abrir</translation></message></context>
<context><name>MainWindow</name><message><source>Save</source><translation>Guardar</translation></message></context>
<context><name>MainWindow</name><message><source>Preferences</source><translation>Preferencias</translation></message></context>
<context><name>ConfigDialog</name><message><source>General</source><translation>General</translation></message></context>
<context><name>ConfigDialog</name><message><source>Process</source><translation>Proceso</translation></message></context>
<context><name>ConfigDialog</name><message><source>Advanced</source><translation>Avanzado</translation></message></context>
<context><name>ConfigDialog</name><message><source>Preferences</source><translation>Preferencias</translation></message></context>
<context><name>HelpToolBar</name><message><source>About</source><translation>Acerca de</translation></message></context>
</TS>
