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
<context><name>VortabxSelectorFile</name><message><source>VorX File Selection</source><translation>Seleção de arquivos VorX</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>Filename field must not be blank in order to save a file</source><translation>O campo do nome do arquivo não deve estar vazio para salvar um arquivo</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>The File Name field must contain a file</source><translation>O campo do nome do arquivo deve conter um arquivo</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>Filename field must not be blank in order to be preview</source><translation>O campo do nome do arquivo não deve estar vazio para a pré-visualização</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>The file is corrupt and can not be read</source><translation>O arquivo está corrompido e não pode ser lido</translation></message></context>
<context><name>MainWindow</name><message><source>The project file does not exists in the selected path</source><translation>O arquivo de projeto não existe no caminho selecionado</translation></message></context>
<context><name>MainWindow</name><message><source>The prjx project extension is supported in read-only mode, if you want to make changes you must save the project in the new JSON format.</source><translation>A extensão de projeto prjx é suportada apenas em modo de leitura; se quiser fazer alterações deve salvar o projeto no novo formato JSON.</translation></message></context>
<context><name>FileToolBar</name><message><source>The selected file does not contain the typefile: %1</source><translation>O arquivo selecionado não contém o tipo de arquivo: %1</translation></message></context>
<context><name>FileToolBar</name><message><source>The selected file %1 is not found.</source><translation>O arquivo selecionado %1 não foi encontrado.</translation></message></context>
<context><name>DictionaryController</name><message><source>Dictionary has been modified. Save modifications?</source><translation>O dicionário foi modificado. Salvar as modificações?</translation></message></context>
<context><name>DictionaryController</name><message><source>Please, close all the windows from the application work area before exiting from the project</source><translation>Por favor, feche todas as janelas da área de trabalho da aplicação antes de sair do projeto</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Creating Table</source><translation>Criando tabela</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Dicctionary Selection</source><translation>Seleção de dicionário</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Execution Canceled</source><translation>Execução cancelada</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Execution Failed</source><translation>A execução falhou</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Execution Finished</source><translation>Execução concluída</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source><translation>Por favor, &lt;b&gt;abra&lt;/b&gt; um arquivo de programa ou &lt;b&gt;escreva&lt;/b&gt; um comando </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Processing</source><translation>Processando</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Run</source><translation>Executar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Table Created</source><translation>Tabela criada</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source><translation>&lt;b&gt;Selecione pelo menos um dicionário&lt;/b&gt; </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source> [Unsaved]</source><translation> [Não salvo]</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>?</source><translation>?</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cancelar</source><translation>Cancelar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cannot open file %1:
%2.</source><translation>Não é possível abrir o arquivo %1:
%2.</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cannot save file: </source><translation>Não é possível salvar o arquivo: </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Clear error list</source><translation>Limpar a lista de erros</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Compilando...</source><translation>Compilando...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Compile</source><translation>Compilar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Copy error list</source><translation>Copiar a lista de erros</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>DEPRECATED</source><translation>OBSOLETO</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Do you want to save the changes to </source><translation>Deseja salvar as alterações de </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Document saved</source><translation>Documento salvo</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Error de formato</source><translation>Erro de formato</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>&lt;b&gt;Aparentemente el formato del texto del error recibido desde el VorEngine no coincide con el formato definido inicialmente, por lo que no es posible navegar a la línea del código donde se produce el error&lt;/b&gt; </source><translation>&lt;b&gt;Aparentemente o formato do texto do erro recebido do VorEngine não coincide com o formato definido inicialmente, por isso não é possível navegar até a linha do código onde o erro ocorre&lt;/b&gt; </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Language:</source><translation>Linguagem:</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Open</source><translation>Abrir</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Output</source><translation>Saída</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>SUGGESTION</source><translation>SUGESTÃO</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Save As</source><translation>Salvar como</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Save</source><translation>Salvar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>USE</source><translation>USE</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Unsaved changes</source><translation>Alterações não salvas</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Untitled document</source><translation>Documento sem título</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Vorx Command Set (*.spc)</source><translation>Conjunto de comandos Vorx (*.spc)</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Warning</source><translation>Aviso</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>All Files (*.*)</source><translation>Todos os arquivos (*.*)</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Open Program </source><translation>Abrir programa </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>VorX Command Set (*.spc)</source><translation>Conjunto de comandos VorX (*.spc)</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Auto Indent</source><translation>Recuo automático</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Compile the program</source><translation>Compilar o programa</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Copy</source><translation>Copiar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cut</source><translation>Recortar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Document printer</source><translation>Impressora de documentos</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Edit</source><translation>Editar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Exit</source><translation>Sair</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>File</source><translation>Arquivo</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Find...</source><translation>Localizar...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Font...</source><translation>Fonte...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Format</source><translation>Formatar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Go To...</source><translation>Ir para...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Go to line</source><translation>Ir para a linha</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>GoTo</source><translation>Ir para</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Language</source><translation>Linguagem</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>New</source><translation>Novo</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Paste</source><translation>Colar</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Print...</source><translation>Imprimir...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Printing</source><translation>Imprimindo</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Redo</source><translation>Refazer</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Replace...</source><translation>Substituir...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Run Program</source><translation>Executar o programa</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Select All</source><translation>Selecionar tudo</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Show the available commands syntax</source><translation>Mostrar a sintaxe dos comandos disponíveis</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Status Bar</source><translation>Barra de status</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>SyntaxClue</source><translation>Ajuda de sintaxe</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Time/Date</source><translation>Hora/Data</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Tool Bar</source><translation>Barra de ferramentas</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Undo</source><translation>Desfazer</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>View</source><translation>Exibir</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Word Wrap</source><translation>Quebra de linha</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>The typed code is incomplete to show a %1 assistant window</source><translation>O código digitado está incompleto para mostrar a janela do assistente %1</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Cancel</source><translation>Cancelar</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Compiling...</source><translation>Compilando...</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Creating Table</source><translation>Criando tabela</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Dicctionary Selection</source><translation>Seleção de dicionário</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Execution Canceled</source><translation>Execução cancelada</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Execution Failed</source><translation>A execução falhou</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Execution Finished</source><translation>Execução concluída</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source><translation>Por favor, &lt;b&gt;abra&lt;/b&gt; um arquivo de programa ou &lt;b&gt;escreva&lt;/b&gt; um comando </translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Processing</source><translation>Processando</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Run</source><translation>Executar</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Table Created</source><translation>Tabela criada</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source><translation>&lt;b&gt;Selecione pelo menos um dicionário&lt;/b&gt; </translation></message></context>
<context><name>ProcessExecuter</name><message><source>Cancel</source><translation>Cancelar</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Compiling...</source><translation>Compilando...</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Creating Table</source><translation>Criando tabela</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Dicctionary Selection</source><translation>Seleção de dicionário</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Execution Canceled</source><translation>Execução cancelada</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Execution Failed</source><translation>A execução falhou</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Execution Finished</source><translation>Execução concluída</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Processing</source><translation>Processando</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Table Created</source><translation>Tabela criada</translation></message></context>
<context><name>ProcessExecuter</name><message><source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source><translation>&lt;b&gt;Selecione pelo menos um dicionário&lt;/b&gt; </translation></message></context>
<context><name>ProcessExecuter</name><message><source>Compilation by block successful, no errors or warnings found</source><translation>Compilação por bloco bem-sucedida, nenhum erro ou aviso encontrado</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Compilation successful, no errors or warnings found</source><translation>Compilação bem-sucedida, nenhum erro ou aviso encontrado</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Error</source><translation>Erro</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Program code is empty</source><translation>O código do programa está vazio</translation></message></context>
<context><name>ProcessExecuter</name><message><source>The executing program is empty</source><translation>O programa a executar está vazio</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Form</source><translation>Formulário</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Label</source><translation>Rótulo</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Code Variable</source><translation>Variável de código</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Geo Code Size</source><translation>Tamanho do código geográfico</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Is Selectable</source><translation>É selecionável</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Label Variable</source><translation>Variável de rótulo</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Weight Variable</source><translation>Variável de ponderação</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Total Count</source><translation>Contagem total</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Is Virtual</source><translation>É virtual</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Pointer File</source><translation>Arquivo de ponteiros</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Found on Disk</source><translation>Encontrado no disco</translation></message></context>
<context><name>WdEntityProperties</name><message><source>General</source><translation>Geral</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Documentation</source><translation>Documentação</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Alias</source><translation>Alias</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Tag</source><translation>Marca</translation></message></context>
<context><name>WdEntityProperties</name><message><source>SensitiveEntity</source><translation>Entidade sensível</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Form</source><translation>Formulário</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Variable Label</source><translation>Rótulo da variável</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Alias</source><translation>Alias</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Group</source><translation>Grupo</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Tag</source><translation>Marca</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Hidden</source><translation>Oculta</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Variable Categories</source><translation>Categorias da variável</translation></message></context>
<context><name>WdVariableProperties</name><message><source>General</source><translation>Geral</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Documentation</source><translation>Documentação</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Sensitive Variable</source><translation>Variável sensível</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Range</source><translation>Intervalo</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Type</source><translation>Tipo</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Min</source><translation>Mín</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Max</source><translation>Máx</translation></message></context>
<context><name>WdVariableProperties</name><message><source>No applicable</source><translation>Não aplicável</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Missing value</source><translation>Valor ausente</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Vortab native file format</source><translation>Formato de arquivo nativo do Vortab</translation></message></context>
<context><name>WdVariableProperties</name><message><source>File Name</source><translation>Nome do arquivo</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Found on Disk</source><translation>Encontrado no disco</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Technical Spec.</source><translation>Especificação técnica</translation></message></context>
<context><name>TfrmProperties</name><message><source>Entity Properties</source><translation>Propriedades da entidade</translation></message></context>
<context><name>TfrmProperties</name><message><source>Variable Properties</source><translation>Propriedades da variável</translation></message></context>
<context><name>TfrmProperties</name><message><source>Add a new row in the category table</source><translation>Adicionar uma linha à tabela de categorias</translation></message></context>
<context><name>TfrmProperties</name><message><source>Copy the category table of the variable</source><translation>Copiar a tabela de categorias da variável</translation></message></context>
<context><name>TfrmProperties</name><message><source>Paste the category table copied from another variable into the current one.</source><translation>Colar na variável atual a tabela de categorias copiada de outra variável.</translation></message></context>
<context><name>TfrmProperties</name><message><source>Remove the active row form the category table</source><translation>Remover a linha ativa da tabela de categorias</translation></message></context>
<context><name>TfrmProperties</name><message><source>Clear all information in the category table</source><translation>Apagar todas as informações da tabela de categorias</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Variables</source><translation>Variáveis</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Loading...</source><translation>Carregando...</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Dictionary Loaded</source><translation>Dicionário carregado</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Invalid Dictionary</source><translation>Dicionário inválido</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Error validating Dictionary:</source><translation>Erro ao validar o dicionário:</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Dictionary has been modified. Save modifications?</source><translation>O dicionário foi modificado. Salvar as modificações?</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Confirm</source><translation>Confirmar</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Please, close all the windows from the application work area before exiting from the project</source><translation>Por favor, feche todas as janelas da área de trabalho da aplicação antes de sair do projeto</translation></message></context>
<context><name>TfrmDictionary</name><message><source>The dictionary could not be written to [%1].</source><translation>Não foi possível gravar o dicionário em [%1].</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Main Window</source><translation>Janela principal</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Tool Bar</source><translation>Barra de ferramentas</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Save</source><translation>Salvar</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Accept the changes end return to the Command Editor</source><translation>Aceitar as alterações e voltar ao editor de comandos</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Cancel</source><translation>Cancelar</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Cancel the changes and return to the Command Editor</source><translation>Cancelar as alterações e voltar ao editor de comandos</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Help</source><translation>Ajuda</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>By Steps</source><translation>Por passos</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Activate step by step</source><translation>Ativar passo a passo</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>There is no open dictionary</source><translation>Não há nenhum dicionário aberto</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Entity</source><translation>Entidade</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Choose new variable entity</source><translation>Escolha a entidade da nova variável</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Name</source><translation>Nome</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>New variable name</source><translation>Nome da nova variável</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Type</source><translation>Tipo</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Choose new variable type</source><translation>Escolha o tipo da nova variável</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>As</source><translation>Como</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Define scheme</source><translation>Esquema de definição</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Define</source><translation>Definir</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Weight</source><translation>Ponderação</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Set weight</source><translation>Definir a ponderação</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Build a weight expression</source><translation>Construir uma expressão de ponderação</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Clear the weight expression</source><translation>Limpar a expressão de ponderação</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Write the weight expression or use the button to build one</source><translation>Escreva a expressão de ponderação ou use o botão para construí-la</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Invalid variable name [ %1 ]</source><translation>Nome de variável inválido [ %1 ]</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source> in the [WEIGHT] expression
</source><translation> na expressão [WEIGHT]
</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>It is expected a variable from entities over [ %1 ]</source><translation>Espera-se uma variável das entidades acima de [ %1 ]</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>The variable does not be found</source><translation>A variável não foi encontrada</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>It is not possible to use variables type String as weight</source><translation>Não é possível usar variáveis do tipo String como ponderação</translation></message></context>
<context><name>AdvancedTab</name><message><source>Like variable</source><translation>Variável semelhante</translation></message></context>
<context><name>AdvancedTab</name><message><source>Default value</source><translation>Valor padrão</translation></message></context>
<context><name>AdvancedTab</name><message><source>Assign Missing</source><translation>Atribuir ausente</translation></message></context>
<context><name>AdvancedTab</name><message><source>Assign Not Applicable</source><translation>Atribuir não aplicável</translation></message></context>
<context><name>AdvancedTab</name><message><source>Sensitive</source><translation>Sensível</translation></message></context>
<context><name>AdvancedTab</name><message><source>Sensitive limit</source><translation>Limite de sensibilidade</translation></message></context>
<context><name>DocumentationTab</name><message><source>Label</source><translation>Rótulo</translation></message></context>
<context><name>DocumentationTab</name><message><source>Code</source><translation>Código</translation></message></context>
<context><name>DocumentationTab</name><message><source>Documentation</source><translation>Documentação</translation></message></context>
<context><name>DocumentationTab</name><message><source>Delete the selected element from the list</source><translation>Excluir da lista o elemento selecionado</translation></message></context>
<context><name>DocumentationTab</name><message><source>Clear all elements in the list</source><translation>Limpar todos os elementos da lista</translation></message></context>
<context><name>DocumentationTab</name><message><source>The text [ %1 ] cannot be written in the command</source><translation>O texto [ %1 ] não pode ser escrito no comando</translation></message></context>
<context><name>ExpressionTab</name><message><source>Build a filter expression</source><translation>Construir uma expressão de filtro</translation></message></context>
<context><name>ExpressionTab</name><message><source>Delete the filter condition</source><translation>Excluir a condição de filtro</translation></message></context>
<context><name>FilterTab</name><message><source>Filter</source><translation>Filtro</translation></message></context>
<context><name>FilterTab</name><message><source>Write the filter expression or use the button to build one</source><translation>Escreva a expressão de filtro ou use o botão para construí-la</translation></message></context>
<context><name>FilterTab</name><message><source>Choose one of the available filters in the list</source><translation>Escolha um dos filtros disponíveis na lista</translation></message></context>
<context><name>CountTab</name><message><source>Entity to be Counted</source><translation>Entidade a contar</translation></message></context>
<context><name>CountTab</name><message><source>Choose the entity to be Counted</source><translation>Escolha a entidade a contar</translation></message></context>
<context><name>NumberTab</name><message><source>Entity Starting Number</source><translation>Entidade que reinicia a numeração</translation></message></context>
<context><name>RatioTab</name><message><source>Origen</source><translation>Origem</translation></message></context>
<context><name>RatioTab</name><message><source>Minimum</source><translation>Mínimo</translation></message></context>
<context><name>RatioTab</name><message><source>Maximum</source><translation>Máximo</translation></message></context>
<context><name>RatioTab</name><message><source>Add a new range to the list</source><translation>Adicionar um novo intervalo à lista</translation></message></context>
<context><name>RatioTab</name><message><source>Remove the selected range from the list</source><translation>Remover da lista o intervalo selecionado</translation></message></context>
<context><name>RatioTab</name><message><source>Clear all ranges in the list</source><translation>Limpar todos os intervalos da lista</translation></message></context>
<context><name>RatioTab</name><message><source>Invalid variable name [ %1 ] in the </source><translation>Nome de variável inválido [ %1 ] na </translation></message></context>
<context><name>RatioTab</name><message><source>Invalid entity [ %1 ] in the </source><translation>Entidade inválida [ %1 ] na </translation></message></context>
<context><name>RatioTab</name><message><source>expression</source><translation>expressão</translation></message></context>
<context><name>RatioTab</name><message><source>No especifiaction was informed in the indicator range [%1]</source><translation>Nenhuma especificação foi informada no intervalo do indicador [%1]</translation></message></context>
<context><name>RatioTab</name><message><source>Conversion error in indicator range [%1] [%2] %3</source><translation>Erro de conversão no intervalo do indicador [%1] [%2] %3</translation></message></context>
<context><name>RatioTab</name><message><source>Invalid MIN value in the RATIO ranges</source><translation>Valor MIN inválido nos intervalos de RATIO</translation></message></context>
<context><name>RatioTab</name><message><source>Invalid MAX value in the RATIO ranges</source><translation>Valor MAX inválido nos intervalos de RATIO</translation></message></context>
<context><name>RangeTab</name><message><source>Invalid MIN value in the ranges</source><translation>Valor MIN inválido nos intervalos</translation></message></context>
<context><name>RangeTab</name><message><source>Invalid MAX value in the ranges</source><translation>Valor MAX inválido nos intervalos</translation></message></context>
<context><name>FractionTab</name><message><source>Numerator</source><translation>Numerador</translation></message></context>
<context><name>FractionTab</name><message><source>Denominator</source><translation>Denominador</translation></message></context>
<context><name>IndicatorTab</name><message><source>Numerator</source><translation>Numerador</translation></message></context>
<context><name>IndicatorTab</name><message><source>Denominator</source><translation>Denominador</translation></message></context>
<context><name>IndicatorTab</name><message><source>Filter to select cases for the numerator</source><translation>Filtro para selecionar os casos do numerador</translation></message></context>
<context><name>IndicatorTab</name><message><source>Filter to select cases for the denominator</source><translation>Filtro para selecionar os casos do denominador</translation></message></context>
<context><name>IndicatorTab</name><message><source>Expression in the [ %1 ] has to be informed.</source><translation>A expressão de [ %1 ] deve ser informada.</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>DEFINE Assistant_</source><translation>Assistente DEFINE_</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Range</source><translation>Intervalo</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Define ranges</source><translation>Definir intervalos</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Save Panel</source><translation>Painel de gravação</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Show the save panel</source><translation>Mostrar o painel de gravação</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Define filter</source><translation>Definir filtro</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Show the advanced panel</source><translation>Mostrar o painel avançado</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Show the documentation panel</source><translation>Mostrar o painel de documentação</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Variable must have a name</source><translation>A variável deve ter um nome</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Invalid Entity</source><translation>Entidade inválida</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Entity to be processed in the [%1] panel is invalid</source><translation>A entidade a processar no painel [%1] é inválida</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>No valid elements in the Range panel</source><translation>Não há elementos válidos no painel de intervalos</translation></message></context>
<context><name>SumTab</name><message><source>Variable to be Summed</source><translation>Variável a somar</translation></message></context>
<context><name>SumTab</name><message><source>Invalid variable name [ %1 ] in the </source><translation>Nome de variável inválido [ %1 ] na </translation></message></context>
<context><name>SumTab</name><message><source>expression</source><translation>expressão</translation></message></context>
<context><name>SumTab</name><message><source>Invalid variable name [ %1 ]</source><translation>Nome de variável inválido [ %1 ]</translation></message></context>
<context><name>SumTab</name><message><source>It is expected a variable from entities under [ %1 ]</source><translation>Espera-se uma variável das entidades abaixo de [ %1 ]</translation></message></context>
<context><name>SumTab</name><message><source>The variable does not be found</source><translation>A variável não foi encontrada</translation></message></context>
<context><name>SumTab</name><message><source>It is not possible to use variables type String</source><translation>Não é possível usar variáveis do tipo String</translation></message></context>
<context><name>AverageTab</name><message><source>Expression to Calculate the Average</source><translation>Expressão para calcular a média</translation></message></context>
<context><name>MaximumTab</name><message><source>Expression to Calculate the Maximum</source><translation>Expressão para calcular o máximo</translation></message></context>
<context><name>MedianTab</name><message><source>Expression to Calculate the Median</source><translation>Expressão para calcular a mediana</translation></message></context>
<context><name>MinimumTab</name><message><source>Expression to Calculate the Minimum</source><translation>Expressão para calcular o mínimo</translation></message></context>
<context><name>SampleTab</name><message><source>Random</source><translation>Aleatório</translation></message></context>
<context><name>SampleTab</name><message><source>Systematic</source><translation>Sistemático</translation></message></context>
<context><name>SampleTab</name><message><source>Sample Number</source><translation>Número da amostra</translation></message></context>
<context><name>SampleTab</name><message><source>Sampling type (Random o Systematic)</source><translation>Tipo de amostragem (aleatória ou sistemática)</translation></message></context>
<context><name>SampleTab</name><message><source>One of every X cases or random number between 1 to X</source><translation>Um a cada X casos ou número aleatório entre 1 e X</translation></message></context>
<context><name>SampleTab</name><message><source>Sample field should be numeric</source><translation>O campo da amostra deve ser numérico</translation></message></context>
<context><name>SampleTab</name><message><source>Sample Systematic needs a variable of type BOOL</source><translation>A amostra sistemática exige uma variável do tipo BOOL</translation></message></context>
<context><name>RecodeTab</name><message><source>Origen</source><translation>Origem</translation></message></context>
<context><name>RecodeTab</name><message><source>Variable to be recoded </source><translation>Variável a recodificar </translation></message></context>
<context><name>RecodeTab</name><message><source>Set ELSE value</source><translation>Definir o valor ELSE</translation></message></context>
<context><name>RecodeTab</name><message><source>Code for the ELSE clause</source><translation>Código da cláusula ELSE</translation></message></context>
<context><name>RecodeTab</name><message><source>From</source><translation>De</translation></message></context>
<context><name>RecodeTab</name><message><source>To</source><translation>Até</translation></message></context>
<context><name>RecodeTab</name><message><source>Code</source><translation>Código</translation></message></context>
<context><name>RecodeTab</name><message><source>No complete recode intervals were specified</source><translation>Nenhum intervalo de recodificação completo foi indicado</translation></message></context>
<context><name>RecodeTab</name><message><source>Defined variable by a VORCODE statement should be of type INTEGER or BOOL</source><translation>A variável definida por uma recodificação deve ser do tipo INTEGER ou BOOL</translation></message></context>
<context><name>RecodeTab</name><message><source>Invalid From value in the RECODE ranges</source><translation>Valor De inválido nos intervalos de RECODE</translation></message></context>
<context><name>RecodeTab</name><message><source>Invalid To value in the RECODE ranges</source><translation>Valor Até inválido nos intervalos de RECODE</translation></message></context>
<context><name>RecodeTab</name><message><source>Invalid Code clause in the RECODE ranges</source><translation>Código inválido nos intervalos de RECODE</translation></message></context>
<context><name>SwitchTab</name><message><source>Case</source><translation>Caso</translation></message></context>
<context><name>SwitchTab</name><message><source>Assign</source><translation>Atribuir</translation></message></context>
<context><name>SwitchTab</name><message><source>Build a switch expression</source><translation>Construir uma expressão SWITCH</translation></message></context>
<context><name>SwitchTab</name><message><source>Code for ELSE value</source><translation>Código do valor ELSE</translation></message></context>
<context><name>SwitchTab</name><message><source>No valid elements in the SWITCH panel</source><translation>Não há elementos válidos no painel SWITCH</translation></message></context>
<context><name>SwitchTab</name><message><source>Invalid CASE clause in the SWITCH panel</source><translation>Cláusula CASE inválida no painel SWITCH</translation></message></context>
<context><name>SwitchTab</name><message><source>Invalid ASSING clause in the SWITCH panel</source><translation>Cláusula ASSIGN inválida no painel SWITCH</translation></message></context>
<context><name>SavePanelTab</name><message><source>Save variable</source><translation>Gravar variável</translation></message></context>
<context><name>SavePanelTab</name><message><source>File Name</source><translation>Nome do arquivo</translation></message></context>
<context><name>SavePanelTab</name><message><source>Overwrite</source><translation>Sobrescrever</translation></message></context>
<context><name>SavePanelTab</name><message><source>Alias</source><translation>Alias</translation></message></context>
<context><name>SavePanelTab</name><message><source>Group</source><translation>Grupo</translation></message></context>
<context><name>SavePanelTab</name><message><source>Filename is empty</source><translation>O nome do arquivo está vazio</translation></message></context>
<context><name>SavePanelTab</name><message><source>Save VorX data file </source><translation>Gravar arquivo de dados VorX </translation></message></context>
<context><name>SavePanelTab</name><message><source>The variable cannot be saved into the database file [ %1 ]</source><translation>A variável não pode ser gravada no arquivo do banco de dados [ %1 ]</translation></message></context>
<context><name>SavePanelTab</name><message><source>The text [ %1 ] cannot be written in the command</source><translation>O texto [ %1 ] não pode ser escrito no comando</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Frequency of </source><translation>Frequência de </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Tool Bar</source><translation>Barra de ferramentas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Table Specifications</source><translation>Especificações da tabela</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Run Specifications</source><translation>Especificações de execução</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Advanced Specifications</source><translation>Especificações avançadas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Compile</source><translation>Compilar</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Compile (F5)</source><translation>Compilar (F5)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Run</source><translation>Executar</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Run (F9)</source><translation>Executar (F9)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>See request in programming language</source><translation>Ver a solicitação em linguagem de programação</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Help</source><translation>Ajuda</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Distribution of</source><translation>Distribuição de</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>DragDrop variables from the dictionary</source><translation>Arraste variáveis do dicionário</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete selected items</source><translation>Excluir os itens selecionados</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Move to the row variables</source><translation>Mover para as variáveis de linha</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Average of</source><translation>Média de</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Move to the calculated variables</source><translation>Mover para as variáveis calculadas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Move to the column variables</source><translation>Mover para as variáveis de coluna</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Variable</source><translation>Variável</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Crossed with</source><translation>Cruzada com</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Show more specifications</source><translation>Mostrar mais especificações</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Identification</source><translation>Identificação</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Title         </source><translation>Título        </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Optional title for the result</source><translation>Título opcional do resultado</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Area Selection</source><translation>Seleção de áreas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>File          </source><translation>Arquivo       </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose one of the available selection files in the list</source><translation>Escolha um dos arquivos de seleção da lista</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Geographic Selection File specification</source><translation>Excluir a especificação do arquivo de seleção geográfica</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose the Geographic Selection File</source><translation>Escolher o arquivo de seleção geográfica</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Inline  </source><translation>Em linha</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose the entity to use as the INLINE selection</source><translation>Escolha a entidade da seleção INLINE</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Entity name and value, for a quick selection. Example COUNTRY6 </source><translation>Nome e valor da entidade, para uma seleção rápida. Exemplo COUNTRY6 </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Areabreak</source><translation>Quebra por áreas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Results presented by geographical areas</source><translation>Resultados apresentados por áreas geográficas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Areabreak specification</source><translation>Excluir a especificação da quebra por áreas</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Advanced</source><translation>Avançado</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Universal Filter</source><translation>Filtro universal</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Type the filter expression or use the expression builder </source><translation>Digite a expressão do filtro ou use o construtor de expressões </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the filter specification</source><translation>Excluir a especificação do filtro</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose one of the available filters in the list</source><translation>Escolha um dos filtros da lista</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Build the Filter expression</source><translation>Construir a expressão do filtro</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Weight and Tally</source><translation>Ponderação e contagem</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>WEIGHT usage</source><translation>Uso de WEIGHT</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Overrides the weight usage setting in Preferences</source><translation>Substitui o uso da ponderação das Preferências</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Overrides the weight usage setting in preference</source><translation>Substitui o uso da ponderação das preferências</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Specific weight</source><translation>Ponderação específica</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Auto weight</source><translation>Ponderação automática</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>No weight</source><translation>Sem ponderação</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Type the weight expression or use the expression builder</source><translation>Digite a expressão de ponderação ou use o construtor de expressões</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Build the Weight expression</source><translation>Construir a expressão de ponderação</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Weight specification</source><translation>Excluir a especificação de ponderação</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Tally</source><translation>Contagem</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Use a specific tally</source><translation>Usar uma contagem específica</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Type the tally expression or use the expression builder</source><translation>Digite a expressão de contagem ou use o construtor de expressões</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Build the Tally expression</source><translation>Construir a expressão de contagem</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Tally specification</source><translation>Excluir a especificação de contagem</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>None</source><translation>Nenhum</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>VorX Selection Files (*.json)</source><translation>Arquivos de seleção VorX (*.json)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>All Files (*)</source><translation>Todos os arquivos (*)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Error in INLINE Selection Code</source><translation>Erro no código da seleção INLINE</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>requires at least one variable</source><translation>requer pelo menos uma variável</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Quick View</source><translation>Visualização rápida</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Move variable Up in the list</source><translation>Subir a variável na lista</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Move variable Down in the list</source><translation>Descer a variável na lista</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Delete Variable</source><translation>Excluir a variável</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Edit Variable</source><translation>Editar a variável</translation></message></context>
<context><name>StsAreaList</name><message><source>Easy Table - Arealist</source><translation>Tabela fácil - Lista de áreas</translation></message></context>
<context><name>StsAreaList</name><message><source>Area List of</source><translation>Lista de áreas de</translation></message></context>
<context><name>StsAreaList</name><message><source>Arealist of </source><translation>Lista de áreas de </translation></message></context>
<context><name>StsAreaList</name><message><source>Output Level</source><translation>Nível de saída</translation></message></context>
<context><name>StsAreaList</name><message><source>Clean the variable list</source><translation>Limpar a lista de variáveis</translation></message></context>
<context><name>StsAreaList</name><message><source>Move the item up in the list</source><translation>Subir o item na lista</translation></message></context>
<context><name>StsAreaList</name><message><source>Move the item down in the list</source><translation>Descer o item na lista</translation></message></context>
<context><name>StsAreaList</name><message><source>Please, only variables belonging to the view level entity or above could be viewed</source><translation>Só podem ser vistas variáveis da entidade do nível de visualização ou das superiores</translation></message></context>
<context><name>StsAreaList</name><message><source>The output level %1 is no entity of the open dictionary</source><translation>O nível de saída %1 não é uma entidade do dicionário aberto</translation></message></context>
<context><name>StsAverage</name><message><source>Easy Table - Average</source><translation>Tabela fácil - Média</translation></message></context>
<context><name>StsAverage</name><message><source>Average of</source><translation>Média de</translation></message></context>
<context><name>StsAverage</name><message><source>Average of </source><translation>Média de </translation></message></context>
<context><name>StsAverage</name><message><source>requires at least one variable to be calculated</source><translation>requer pelo menos uma variável a calcular</translation></message></context>
<context><name>StsAverage</name><message><source>requires at least one row variable if a column variable is used</source><translation>requer pelo menos uma variável de linha se uma variável de coluna for usada</translation></message></context>
<context><name>StsContextMenu</name><message><source>Quick View</source><translation>Visualização rápida</translation></message></context>
<context><name>StsContextMenu</name><message><source>Move variable Up in the list</source><translation>Subir a variável na lista</translation></message></context>
<context><name>StsContextMenu</name><message><source>Move variable Down in the list</source><translation>Descer a variável na lista</translation></message></context>
<context><name>StsContextMenu</name><message><source>Cut</source><translation>Recortar</translation></message></context>
<context><name>StsContextMenu</name><message><source>Paste</source><translation>Colar</translation></message></context>
<context><name>StsContextMenu</name><message><source>Delete Variable</source><translation>Excluir a variável</translation></message></context>
<context><name>StsCount</name><message><source>Easy Table - Count</source><translation>Tabela fácil - Contagem</translation></message></context>
<context><name>StsCount</name><message><source>Counting of Elements</source><translation>Contagem de elementos</translation></message></context>
<context><name>StsCount</name><message><source>Count of </source><translation>Contagem de </translation></message></context>
<context><name>StsCount</name><message><source>Sort</source><translation>Ordem</translation></message></context>
<context><name>StsCount</name><message><source>Natural Order</source><translation>Ordem natural</translation></message></context>
<context><name>StsCount</name><message><source>Ascending</source><translation>Crescente</translation></message></context>
<context><name>StsCount</name><message><source>Descending</source><translation>Decrescente</translation></message></context>
<context><name>StsCount</name><message><source>At least one entity should exist in the list to execute the Count</source><translation>Deve haver pelo menos uma entidade na lista para executar a contagem</translation></message></context>
<context><name>StsCountContextMenu</name><message><source>Move variable Up in the list</source><translation>Subir a variável na lista</translation></message></context>
<context><name>StsCountContextMenu</name><message><source>Move variable Down in the list</source><translation>Descer a variável na lista</translation></message></context>
<context><name>StsCountContextMenu</name><message><source>Delete Variable</source><translation>Excluir a variável</translation></message></context>
<context><name>StsCrossTab</name><message><source>Easy Table - Cross Tab</source><translation>Tabela fácil - Tabela cruzada</translation></message></context>
<context><name>StsCrossTab</name><message><source>Crosstab of </source><translation>Tabela cruzada de </translation></message></context>
<context><name>StsCrossTab</name><message><source>requires at least one row variable</source><translation>requer pelo menos uma variável de linha</translation></message></context>
<context><name>StsCrossTab</name><message><source>requires at least one column variable</source><translation>requer pelo menos uma variável de coluna</translation></message></context>
<context><name>StsFrequencies</name><message><source>Easy Table - Frequency</source><translation>Tabela fácil - Frequência</translation></message></context>
<context><name>StsMaximum</name><message><source>Easy Table - Maximum</source><translation>Tabela fácil - Máximo</translation></message></context>
<context><name>StsMaximum</name><message><source>Maximum of</source><translation>Máximo de</translation></message></context>
<context><name>StsMaximum</name><message><source>Maximum of </source><translation>Máximo de </translation></message></context>
<context><name>StsMedian</name><message><source>Easy Table - Median</source><translation>Tabela fácil - Mediana</translation></message></context>
<context><name>StsMedian</name><message><source>Median of</source><translation>Mediana de</translation></message></context>
<context><name>StsMedian</name><message><source>Median of </source><translation>Mediana de </translation></message></context>
<context><name>StsMinimum</name><message><source>Easy Table - Minimum</source><translation>Tabela fácil - Mínimo</translation></message></context>
<context><name>StsMinimum</name><message><source>Minimum of</source><translation>Mínimo de</translation></message></context>
<context><name>StsMinimum</name><message><source>Minimum of </source><translation>Mínimo de </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>The %1 cannot hold a double quote, a line break or a final backslash</source><translation>O %1 não pode conter aspas duplas, quebras de linha nem uma barra invertida final</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>inline selection code</source><translation>código da seleção em linha</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>selection file name</source><translation>nome do arquivo de seleção</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>title</source><translation>título</translation></message></context>
<context><name>StsStatistics</name><message><source>Easy Table - Statistics</source><translation>Tabela fácil - Estatísticas</translation></message></context>
<context><name>StsStatistics</name><message><source>Statistics of </source><translation>Estatísticas de </translation></message></context>
<context><name>StsView</name><message><source>Easy Table - View</source><translation>Tabela fácil - Visualização</translation></message></context>
<context><name>StsView</name><message><source>View</source><translation>Visualização</translation></message></context>
<context><name>StsView</name><message><source>View of </source><translation>Visualização de </translation></message></context>
<context><name>StsViewTableModel</name><message><source>Please, only variables belonging to the view level entity or above could be viewed</source><translation>Só podem ser vistas variáveis da entidade do nível de visualização ou das superiores</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>TABLE Assistant_</source><translation>Assistente TABLE_</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Filter</source><translation>Filtro</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Define filter</source><translation>Definir o filtro</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Presentation</source><translation>Apresentação</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Set Presentation for the Table</source><translation>Definir a apresentação da tabela</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Styles</source><translation>Estilos</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Set Styles for the Table</source><translation>Definir os estilos da tabela</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Save</source><translation>Salvar</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Set Save for the Table</source><translation>Definir o salvamento da tabela</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>The text [ %1 ] cannot be written between double quotes</source><translation>O texto [ %1 ] não pode ser escrito entre aspas duplas</translation></message></context>
<context><name>TableCentralWidget</name><message><source>Table</source><translation>Tabela</translation></message></context>
<context><name>TableCentralWidget</name><message><source>New variable name</source><translation>Nome da nova variável</translation></message></context>
<context><name>TableCentralWidget</name><message><source>As</source><translation>Como</translation></message></context>
<context><name>TableCentralWidget</name><message><source>Define scheme</source><translation>Esquema de definição</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Variables</source><translation>Variáveis</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Clear the selected variables</source><translation>Limpar as variáveis selecionadas</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>DragDrop variables from the Dictionary or the Command Editor</source><translation>Arraste variáveis do dicionário ou do editor de comandos</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Weight</source><translation>Ponderação</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Tally</source><translation>Contagem</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Clear the weight expression</source><translation>Limpar a expressão de ponderação</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Write the weight expression or use the button to build one</source><translation>Escreva a expressão de ponderação ou use o botão para construí-la</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Table requires at least one variable in the Variable list</source><translation>A tabela requer pelo menos uma variável na lista de variáveis</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Output Level</source><translation>Nível de saída</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Remove the selected element from the list</source><translation>Remover da lista o elemento selecionado</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Clear all elements in the list</source><translation>Limpar todos os elementos da lista</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Move the item up in the list</source><translation>Mover o item para cima na lista</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Move the item down in the list</source><translation>Mover o item para baixo na lista</translation></message></context>
<context><name>AreaListTableTab</name><message><source>DragDrop variables from the Dictionary or the Command Editor</source><translation>Arraste variáveis do dicionário ou do editor de comandos</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Sort Specifications</source><translation>Especificações de ordenação</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Define scheme</source><translation>Esquema de definição</translation></message></context>
<context><name>AreaListTableTab</name><message><source>There should have at least one element in the arealist</source><translation>Deve haver pelo menos um elemento no arealist</translation></message></context>
<context><name>ViewTableTab</name><message><source>View Level</source><translation>Nível da visão</translation></message></context>
<context><name>ViewTableTab</name><message><source>Define the Entity for the View</source><translation>Defina a entidade da visão</translation></message></context>
<context><name>ViewTableTab</name><message><source>Variables</source><translation>Variáveis</translation></message></context>
<context><name>ViewTableTab</name><message><source>Clear the variables list</source><translation>Limpar a lista de variáveis</translation></message></context>
<context><name>ViewTableTab</name><message><source>DragDrop variables from the Dictionary or the Command Editor</source><translation>Arraste variáveis do dicionário ou do editor de comandos</translation></message></context>
<context><name>ViewTableTab</name><message><source>Table requires at least one variable in the Variable list</source><translation>A tabela requer pelo menos uma variável na lista de variáveis</translation></message></context>
<context><name>TableListTableTab</name><message><source>Add a new item in the list</source><translation>Adicionar um novo item à lista</translation></message></context>
<context><name>TableListTableTab</name><message><source>Remove the selected item from the list</source><translation>Remover da lista o item selecionado</translation></message></context>
<context><name>TableListTableTab</name><message><source>Clear all items in the list</source><translation>Limpar todos os itens da lista</translation></message></context>
<context><name>TableListTableTab</name><message><source>Move the item up in the list</source><translation>Mover o item para cima na lista</translation></message></context>
<context><name>TableListTableTab</name><message><source>Move the item down in the list</source><translation>Mover o item para baixo na lista</translation></message></context>
<context><name>TableListTableTab</name><message><source>Drag the tables you want to list from the Command Editor</source><translation>Arraste do editor de comandos as tabelas que deseja listar</translation></message></context>
<context><name>TableListTableTab</name><message><source>Tables</source><translation>Tabelas</translation></message></context>
<context><name>TableListTableTab</name><message><source>There should have at least one element in the table list.</source><translation>Deve haver pelo menos um elemento na lista de tabelas.</translation></message></context>
<context><name>TabOpTab</name><message><source>Table Expression</source><translation>Expressão de tabelas</translation></message></context>
<context><name>TabOpTab</name><message><source>Build a table expression</source><translation>Construir uma expressão de tabelas</translation></message></context>
<context><name>TabOpTab</name><message><source>Clear the table expression</source><translation>Limpar a expressão de tabelas</translation></message></context>
<context><name>TabOpTab</name><message><source>Write the table expression or use the button to build one</source><translation>Escreva a expressão de tabelas ou use o botão para construí-la</translation></message></context>
<context><name>PresentationTab</name><message><source>Table Title</source><translation>Título da tabela</translation></message></context>
<context><name>PresentationTab</name><message><source>Optional title to be shown in the output</source><translation>Título opcional exibido na saída</translation></message></context>
<context><name>PresentationTab</name><message><source>Clear table title</source><translation>Limpar o título da tabela</translation></message></context>
<context><name>PresentationTab</name><message><source>Decimals</source><translation>Decimais</translation></message></context>
<context><name>SaveTab</name><message><source>Save Table</source><translation>Salvar a tabela</translation></message></context>
<context><name>SaveTab</name><message><source>Mark to save the table in an output file</source><translation>Marque para salvar a tabela em um arquivo de saída</translation></message></context>
<context><name>SaveTab</name><message><source>Choose the output file type for the table</source><translation>Escolha o tipo de arquivo de saída da tabela</translation></message></context>
<context><name>SaveTab</name><message><source>Search for Output Filename</source><translation>Procurar o nome do arquivo de saída</translation></message></context>
<context><name>SaveTab</name><message><source>Clear the table filename field</source><translation>Limpar o campo do nome de arquivo da tabela</translation></message></context>
<context><name>SaveTab</name><message><source>Overwrite</source><translation>Sobrescrever</translation></message></context>
<context><name>SaveTab</name><message><source>Overwrite the Output File</source><translation>Sobrescrever o arquivo de saída</translation></message></context>
<context><name>SaveTab</name><message><source>Save Graph</source><translation>Salvar o gráfico</translation></message></context>
<context><name>SaveTab</name><message><source>Mark to save the graph in an output file</source><translation>Marque para salvar o gráfico em um arquivo de saída</translation></message></context>
<context><name>SaveTab</name><message><source>Choose the output file for the graph</source><translation>Escolha o arquivo de saída do gráfico</translation></message></context>
<context><name>SaveTab</name><message><source>Name for the output graph file</source><translation>Nome do arquivo de saída do gráfico</translation></message></context>
<context><name>SaveTab</name><message><source>Clear the graph filename field</source><translation>Limpar o campo do nome de arquivo do gráfico</translation></message></context>
<context><name>SaveTab</name><message><source>Choose the output graph format </source><translation>Escolha o formato do gráfico de saída </translation></message></context>
<context><name>SaveTab</name><message><source>File Type</source><translation>Tipo de arquivo</translation></message></context>
<context><name>SaveTab</name><message><source>File Name</source><translation>Nome do arquivo</translation></message></context>
<context><name>SaveTab</name><message><source>Graph format</source><translation>Formato do gráfico</translation></message></context>
<context><name>SaveTab</name><message><source>Table filename must be informed</source><translation>O nome do arquivo da tabela deve ser informado</translation></message></context>
<context><name>SaveTab</name><message><source>Graph filename must be informed</source><translation>O nome do arquivo do gráfico deve ser informado</translation></message></context>
<context><name>SaveTab</name><message><source>Output data file </source><translation>Arquivo de dados de saída </translation></message></context>
<context><name>SaveTab</name><message><source>Output graph file </source><translation>Arquivo do gráfico de saída </translation></message></context>
<context><name>SaveTab</name><message><source>Excel files (*.xlsx);;All files (*)</source><translation>Arquivos do Excel (*.xlsx);;Todos os arquivos (*)</translation></message></context>
<context><name>SaveTab</name><message><source>Bitmap files (*.bmp);;Enhanced meta files (*.emf);;Windows meta files (*.wmf);;All files (*.*)</source><translation>Arquivos de bitmap (*.bmp);;Metarquivos avançados (*.emf);;Metarquivos do Windows (*.wmf);;Todos os arquivos (*.*)</translation></message></context>
<context><name>StylesTab</name><message><source>Table</source><translation>Tabela</translation></message></context>
<context><name>StylesTab</name><message><source>Graph</source><translation>Gráfico</translation></message></context>
<context><name>StylesTab</name><message><source>Map</source><translation>Mapa</translation></message></context>
<context><name>StylesTab</name><message><source>Choose a table style file</source><translation>Escolha um arquivo de estilo de tabela</translation></message></context>
<context><name>StylesTab</name><message><source>Choose a graph style file</source><translation>Escolha um arquivo de estilo de gráfico</translation></message></context>
<context><name>StylesTab</name><message><source>Choose a map style file</source><translation>Escolha um arquivo de estilo de mapa</translation></message></context>
<context><name>StylesTab</name><message><source>Composition file to be used as the table style</source><translation>Arquivo de composição a ser usado como estilo da tabela</translation></message></context>
<context><name>StylesTab</name><message><source>Composition file to be used as the graph style for the table graph</source><translation>Arquivo de composição a ser usado como estilo do gráfico da tabela</translation></message></context>
<context><name>StylesTab</name><message><source>Composition file to be used as the map style for the table map</source><translation>Arquivo de composição a ser usado como estilo do mapa da tabela</translation></message></context>
</TS>
