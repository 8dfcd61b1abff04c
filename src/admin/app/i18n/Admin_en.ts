<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context><name>MainWindow</name><message><source>FILE</source><translation>FILE</translation></message></context>
<context><name>MainWindow</name><message><source>  DATA BASE  </source><translation>  DATA BASE  </translation></message></context>
<context><name>MainWindow</name><message><source>  DATASET DEFINITION  </source><translation>  DATASET DEFINITION  </translation></message></context>
<context><name>MainWindow</name><message><source>  TOOLS  </source><translation>  TOOLS  </translation></message></context>
<context><name>MainWindow</name><message><source>  UTILITIES  </source><translation>  UTILITIES  </translation></message></context>
<context><name>MainWindow</name><message><source> HELP </source><translation> HELP </translation></message></context>
<context><name>MainWindow</name><message><source>New</source><translation>New</translation></message></context>
<context><name>MainWindow</name><message><source>Open</source><translation>Open</translation></message></context>
<context><name>MainWindow</name><message><source>Save</source><translation>Save</translation></message></context>
<context><name>MainWindow</name><message><source>Preferences</source><translation>Preferences</translation></message></context>
<context><name>ConfigDialog</name><message><source>General</source><translation>General</translation></message></context>
<context><name>ConfigDialog</name><message><source>Process</source><translation>Process</translation></message></context>
<context><name>ConfigDialog</name><message><source>Advanced</source><translation>Advanced</translation></message></context>
<context><name>ConfigDialog</name><message><source>Preferences</source><translation>Preferences</translation></message></context>
<context><name>HelpToolBar</name><message><source>About</source><translation>About</translation></message></context>
</TS>
