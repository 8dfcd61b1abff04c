<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context><name>MainWindow</name><message><source>FILE</source><translation>ARQUIVO</translation></message></context>
<context><name>MainWindow</name><message><source>  DATA BASE  </source><translation>  BANCO DE DADOS  </translation></message></context>
<context><name>MainWindow</name><message><source>  DATASET DEFINITION  </source><translation>  DEFINIÇÃO DE DADOS  </translation></message></context>
<context><name>MainWindow</name><message><source>  TOOLS  </source><translation>  FERRAMENTAS  </translation></message></context>
<context><name>MainWindow</name><message><source>  UTILITIES  </source><translation>  UTILITÁRIOS  </translation></message></context>
<context><name>MainWindow</name><message><source> HELP </source><translation> AJUDA </translation></message></context>
<context><name>MainWindow</name><message><source>New</source><translation>Novo</translation></message></context>
<context><name>MainWindow</name><message><source>Open</source><translation>Abrir</translation></message></context>
<context><name>MainWindow</name><message><source>Save</source><translation>Salvar</translation></message></context>
<context><name>MainWindow</name><message><source>Preferences</source><translation>Preferências</translation></message></context>
<context><name>ConfigDialog</name><message><source>General</source><translation>Geral</translation></message></context>
<context><name>ConfigDialog</name><message><source>Process</source><translation>Processo</translation></message></context>
<context><name>ConfigDialog</name><message><source>Advanced</source><translation>Avançado</translation></message></context>
<context><name>ConfigDialog</name><message><source>Preferences</source><translation>Preferências</translation></message></context>
<context><name>HelpToolBar</name><message><source>About</source><translation>Sobre</translation></message></context>
</TS>
