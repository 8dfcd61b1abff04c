<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context><name>SelectorLanguageDlg</name><message><source>Select Language</source><translation>Selecione o idioma</translation></message></context>
<context><name>SelectorLanguageDlg</name><message><source>Language</source><translation>Idioma</translation></message></context>
<context><name>MultiSelectComboBox</name><message><source>Search..</source><translation>Pesquisar..</translation></message></context>
<context><name>ConfigDialog</name><message><source>General</source><translation>Geral</translation></message></context>
<context><name>ConfigDialog</name><message><source>Process</source><translation>Processo</translation></message></context>
<context><name>ConfigDialog</name><message><source>Tables</source><translation>Tabelas</translation></message></context>
<context><name>ConfigDialog</name><message><source>Editor</source><translation>Editor</translation></message></context>
<context><name>ConfigDialog</name><message><source>Graphs</source><translation>Gráficos</translation></message></context>
<context><name>ConfigDialog</name><message><source>Advanced</source><translation>Avançado</translation></message></context>
<context><name>ConfigDialog</name><message><source>Vorx Preferences</source><translation>Preferências do Vorx</translation></message></context>
<context><name>ConfigDialog</name><message><source>Language changed!</source><translation>Idioma alterado!</translation></message></context>
<context><name>ConfigDialog</name><message><source>Closing preferences</source><translation>Fechando preferências</translation></message></context>
<context><name>ConfigDialog</name><message><source>Closed preferences</source><translation>Preferências fechadas</translation></message></context>
<context><name>GeneralPage</name><message><source>Start</source><translation>Início</translation></message></context>
<context><name>GeneralPage</name><message><source>Changing language to </source><translation>Mudando o idioma para </translation></message></context>
<context><name>ProcessPage</name><message><source>Decimals:</source><translation>Decimais:</translation></message></context>
<context><name>TablesPage</name><message><source>Separator:</source><translation>Separador:</translation></message></context>
<context><name>EditorPage</name><message><source>Show Gutter</source><translation>Mostrar margem</translation></message></context>
<context><name>GraphsPage</name><message><source>Show Automatic</source><translation>Mostrar automaticamente</translation></message></context>
<context><name>AdvancedPage</name><message><source>Default Size</source><translation>Tamanho padrão</translation></message></context>
<context><name>TfrmProject</name><message><source>The selected project file does not exist.</source><translation>O arquivo de projeto selecionado não existe.</translation></message></context>
<context><name>TfrmProject</name><message><source>The selected file is an empty json file.</source><translation>O arquivo selecionado é um arquivo json vazio.</translation></message></context>
<context><name>TfrmProject</name><message><source>The selected file is not defined as project.</source><translation>O arquivo selecionado não está definido como projeto.</translation></message></context>
<context><name>TfrmProject</name><message><source>The file structure is wrong and it does not define a project.</source><translation>A estrutura do arquivo está errada e não define um projeto.</translation></message></context>
<context><name>TfrmProject</name><message><source>Please, verify the json file structure.</source><translation>Por favor, verifique a estrutura do arquivo json.</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Save file</source><translation>Salvar arquivo</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Files (*.dicx)</source><translation>Arquivos (*.dicx)</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Files (*.vxdb)</source><translation>Arquivos (*.vxdb)</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Only a dictionary opened from a .dicx file can be saved as .dicx.</source><translation>Somente um dicionário aberto de um arquivo .dicx pode ser salvo como .dicx.</translation></message></context>
<context><name>DictionaryUtil</name><message><source>The dictionary file [%1] cannot be read.</source><translation>Não é possível ler o arquivo de dicionário [%1].</translation></message></context>
<context><name>XmlDicxDictionary</name><message><source>Error by opening the dictionary file</source><translation>Erro ao abrir o arquivo de dicionário</translation></message></context>
<context><name>XmlDicxDictionary</name><message><source>Error opening dictionary [%1]</source><translation>Erro ao abrir o dicionário [%1]</translation></message></context>
<context><name>XmlDicxDictionary</name><message><source>The files relocation for *.dicx files is not yet supported in VorX</source><translation>A realocação de arquivos de arquivos *.dicx ainda não é suportada no VorX</translation></message></context>
<context><name>XmlDicxFileItem</name><message><source>File [%2] not found</source><translation>Arquivo [%2] não encontrado</translation></message></context>
<context><name>XmlDicxFileItem</name><message><source>Do you want to located?</source><translation>Deseja localizá-lo?</translation></message></context>
<context><name>XmlDicxFileItem</name><message><source>Confirm</source><translation>Confirmar</translation></message></context>
<context><name>MainWindow</name><message><source>MainWindow</source><translation>Janela principal</translation></message></context>
<context><name>MainWindow</name><message><source> Home </source><translation> Início </translation></message></context>
<context><name>MainWindow</name><message><source> Project </source><translation> Projeto </translation></message></context>
<context><name>MainWindow</name><message><source>  Dictionary  </source><translation>  Dicionário  </translation></message></context>
<context><name>MainWindow</name><message><source> File </source><translation> Arquivo </translation></message></context>
<context><name>MainWindow</name><message><source>   Basic Statistics   </source><translation>   Estatísticas básicas   </translation></message></context>
<context><name>MainWindow</name><message><source>   Easy Indicators   </source><translation>   Indicadores fáceis   </translation></message></context>
<context><name>MainWindow</name><message><source>Window</source><translation>Janela</translation></message></context>
<context><name>MainWindow</name><message><source>Help</source><translation>Ajuda</translation></message></context>
<context><name>MainWindow</name><message><source> Window </source><translation> Janela </translation></message></context>
<context><name>MainWindow</name><message><source> Help </source><translation> Ajuda </translation></message></context>
</TS>
