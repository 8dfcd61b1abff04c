<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandNames</name>
    <message>
        <source>The name &quot;%1&quot; cannot be used in a command.</source>
        <translation>O nome &quot;%1&quot; não pode ser usado em um comando.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Vorx Preferences</source>
        <translation>Preferências do Vorx</translation>
    </message>
    <message>
        <source>Language changed!</source>
        <translation>Idioma alterado!</translation>
    </message>
    <message>
        <source>Closing preferences</source>
        <translation>Fechando preferências</translation>
    </message>
    <message>
        <source>Closed preferences</source>
        <translation>Preferências fechadas</translation>
    </message>
</context>
<context>
    <name>DamagedSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2, and the settings start again from their defaults.</source>
        <translation>O arquivo de configurações %1 está danificado e não pôde ser lido. Ele foi mantido como %2, e as configurações voltam aos seus valores padrão.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read, nor moved to %2. The settings start from their defaults, and the next change of a setting replaces the file.</source>
        <translation>O arquivo de configurações %1 está danificado e não pôde ser lido nem movido para %2. As configurações partem dos seus valores padrão, e a próxima alteração de uma configuração substitui o arquivo.</translation>
    </message>
</context>
<context>
    <name>DocumentationWindow</name>
    <message>
        <source>The documentation is not installed: %1 was not found.</source>
        <translation>A documentação não está instalada: %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>ExpressionBuilder</name>
    <message>
        <source>Plus</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Not equal</source>
        <translation>Diferente</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Maior que</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Maior ou igual</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>Menor ou igual</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Parêntese esquerdo</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Parêntese direito</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>E lógico</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>OU lógico</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NÃO lógico</translation>
    </message>
    <message>
        <source>Logical TRUE</source>
        <translation>VERDADEIRO lógico</translation>
    </message>
    <message>
        <source>Logical FALSE</source>
        <translation>FALSO lógico</translation>
    </message>
    <message>
        <source>Expression Builder</source>
        <translation>Construtor de expressões</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save the expression</source>
        <translation>Salvar a expressão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel and return</source>
        <translation>Cancelar e voltar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Sort variables by name or labels</source>
        <translation>Ordenar as variáveis por nome ou por rótulo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Limpar a expressão</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Show entity and variable lists with the names, labels or both</source>
        <translation>Mostrar as listas de entidades e variáveis com os nomes, os rótulos ou ambos</translation>
    </message>
    <message>
        <source>Functions supported by the expression builder</source>
        <translation>Funções aceitas pelo construtor de expressões</translation>
    </message>
    <message>
        <source>The code %1 cannot be placed in an expression.</source>
        <translation>O código %1 não pode ser colocado em uma expressão.</translation>
    </message>
</context>
<context>
    <name>FuncToolButton</name>
    <message>
        <source>(&lt;numeric_expression&gt;)</source>
        <translation>(&lt;expressão_numérica&gt;)</translation>
    </message>
    <message>
        <source>(&lt;entity&gt;)</source>
        <translation>(&lt;entidade&gt;)</translation>
    </message>
    <message>
        <source>(&lt;string_expression&gt;)</source>
        <translation>(&lt;expressão_de_texto&gt;)</translation>
    </message>
    <message>
        <source>(&lt;variable&gt;)</source>
        <translation>(&lt;variável&gt;)</translation>
    </message>
    <message>
        <source>(&lt;string_variable&gt;,&lt;target_string&gt;)</source>
        <translation>(&lt;variável_de_texto&gt;,&lt;texto_procurado&gt;)</translation>
    </message>
    <message>
        <source>(&lt;string_expression&gt;,&lt;start&gt;,&lt;length&gt;)</source>
        <translation>(&lt;expressão_de_texto&gt;,&lt;início&gt;,&lt;comprimento&gt;)</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Select Language:</source>
        <translation>Selecione o idioma:</translation>
    </message>
    <message>
        <source>Change the working language</source>
        <translation>Mudar o idioma de trabalho</translation>
    </message>
    <message>
        <source>Show splash form on startup</source>
        <translation>Mostrar a tela de abertura ao iniciar</translation>
    </message>
    <message>
        <source>Mark if you want to show this window when the programs start</source>
        <translation>Marque se quiser mostrar esta janela quando os programas iniciarem</translation>
    </message>
    <message>
        <source>Show Tips and Tricks form on startup</source>
        <translation>Mostrar as dicas e truques ao iniciar</translation>
    </message>
    <message>
        <source>Mark if you want to show the TipsTricks window when the program starts</source>
        <translation>Marque se quiser mostrar a janela de dicas e truques quando o programa iniciar</translation>
    </message>
    <message>
        <source>Open last directory on starting program</source>
        <translation>Abrir o último diretório ao iniciar o programa</translation>
    </message>
    <message>
        <source>Open automatically the last used project when starting the program</source>
        <translation>Abrir automaticamente o último projeto usado ao iniciar o programa</translation>
    </message>
    <message>
        <source>Menu Colors:</source>
        <translation>Cores do menu:</translation>
    </message>
    <message>
        <source>Change the main menu color scheme</source>
        <translation>Mudar o esquema de cores do menu principal</translation>
    </message>
    <message>
        <source>Maximum number of files in the button list</source>
        <translation>Número máximo de arquivos na lista do botão</translation>
    </message>
    <message>
        <source>Initial Settings</source>
        <translation>Configurações iniciais</translation>
    </message>
    <message>
        <source>Restore all the preference values to the installation system settings</source>
        <translation>Restaurar todas as preferências para os valores da instalação</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Font to be used in all screen elements</source>
        <translation>Fonte de todos os elementos da tela</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Fixed Pitch</source>
        <translation>Largura fixa</translation>
    </message>
    <message>
        <source>Font to be used in all fixed size elements</source>
        <translation>Fonte de todos os elementos de largura fixa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Regular Font to be used in all printed outputs</source>
        <translation>Fonte normal de todas as saídas impressas</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Font to be used for the Headers in all printed outputs</source>
        <translation>Fonte dos cabeçalhos de todas as saídas impressas</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>Font to be used for the footnotes in all printed outputs</source>
        <translation>Fonte das notas de rodapé de todas as saídas impressas</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore system default values for the fonts</source>
        <translation>Restaurar as fontes padrão do sistema</translation>
    </message>
    <message>
        <source>Changing language to </source>
        <translation>Mudando o idioma para </translation>
    </message>
</context>
<context>
    <name>QUpdater</name>
    <message>
        <source>New version has been released!</source>
        <translation>Uma nova versão foi lançada!</translation>
    </message>
    <message>
        <source>Would you like to download the update now? Current application will be close</source>
        <translation>Deseja baixar a atualização agora? O aplicativo atual será fechado</translation>
    </message>
</context>
<context>
    <name>ReportBasis</name>
    <message>
        <source>ReportWindow</source>
        <translation>Janela de relatório</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save Report to file</source>
        <translation>Salvar o relatório em um arquivo</translation>
    </message>
    <message>
        <source>HMT</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Define your settings for HMT Files</source>
        <translation>Defina suas configurações para os arquivos HTML</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Define your settings for Excel Files</source>
        <translation>Defina suas configurações para os arquivos Excel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the Report</source>
        <translation>Imprimir o relatório</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>Hide search footer</source>
        <translation>Ocultar a barra de pesquisa</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Destacar</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Found %1 coincidences</source>
        <translation>%1 ocorrências encontradas</translation>
    </message>
    <message>
        <source>A report is not written as a &quot;%1&quot; file.</source>
        <translation>Um relatório não é gravado como arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Ocorrência</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Ocorrências</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>ReportFileExporter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
</context>
<context>
    <name>ReportVariables</name>
    <message>
        <source>Entity/Variable</source>
        <translation>Entidade/Variável</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Min Range</source>
        <translation>Intervalo mín.</translation>
    </message>
    <message>
        <source>Max Range</source>
        <translation>Intervalo máx.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Decs</source>
        <translation>Decs</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>Não se aplica</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Variables from all the entities</source>
        <translation>Variáveis de todas as entidades</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entidades</translation>
    </message>
    <message>
        <source>Mark all entities to be listed (Ctrl+A)</source>
        <translation>Marcar todas as entidades a listar (Ctrl+A)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Show only variable summary</source>
        <translation>Mostrar só o resumo das variáveis</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Estendido</translation>
    </message>
    <message>
        <source>Show variable details</source>
        <translation>Mostrar os detalhes das variáveis</translation>
    </message>
    <message>
        <source>Summary of entities and variables</source>
        <translation>Resumo de entidades e variáveis</translation>
    </message>
    <message>
        <source>Detail of entities and variables</source>
        <translation>Detalhe de entidades e variáveis</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <source>Value Labels</source>
        <translation>Rótulos de valores</translation>
    </message>
    <message>
        <source>Unmark all entities not to be listed</source>
        <translation>Desmarcar todas as entidades para não listá-las</translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation>Salvar o relatório em um arquivo</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>Variable Report</source>
        <translation>Relatório de variáveis</translation>
    </message>
</context>
<context>
    <name>ReportVariablesExporter</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
</context>
<context>
    <name>SelectionBuilder</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>The dictionary has an error and it is not possible to open the selection screen</source>
        <translation>O dicionário tem um erro e não é possível abrir a tela de seleção</translation>
    </message>
    <message>
        <source>Selection Label</source>
        <translation>Rótulo da seleção</translation>
    </message>
    <message>
        <source>Group Label</source>
        <translation>Rótulo do grupo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>From Groups</source>
        <translation>Dos grupos</translation>
    </message>
    <message>
        <source>Selection Panel</source>
        <translation>Painel de seleção</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Salvar a seleção</translation>
    </message>
    <message>
        <source>SaveInFile</source>
        <translation>Salvar em arquivo</translation>
    </message>
    <message>
        <source>Save Selection to another File </source>
        <translation>Salvar a seleção em outro arquivo </translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Mark area to be used later by the Process</source>
        <translation>Marcar a área que o processamento usará depois</translation>
    </message>
    <message>
        <source>actionExpand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Show the dependent elements</source>
        <translation>Mostrar os elementos dependentes</translation>
    </message>
    <message>
        <source>ClearSelection</source>
        <translation>Limpar a seleção</translation>
    </message>
    <message>
        <source>Clear All Selections</source>
        <translation>Limpar todas as seleções</translation>
    </message>
    <message>
        <source>CompleteCode</source>
        <translation>Código completo</translation>
    </message>
    <message>
        <source>Hide Complete Code</source>
        <translation>Ocultar o código completo</translation>
    </message>
    <message>
        <source>EntityName</source>
        <translation>Nome da entidade</translation>
    </message>
    <message>
        <source>Show Entity Name</source>
        <translation>Mostrar o nome da entidade</translation>
    </message>
    <message>
        <source>ShowNode</source>
        <translation>Mostrar nó</translation>
    </message>
    <message>
        <source>Show Node Information and Counts</source>
        <translation>Mostrar as informações e as contagens do nó</translation>
    </message>
    <message>
        <source>HideToolBar</source>
        <translation>Ocultar barra</translation>
    </message>
    <message>
        <source>Hide ToolBar</source>
        <translation>Ocultar a barra de ferramentas</translation>
    </message>
    <message>
        <source>StatusBar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>Show/Hide Status Bar</source>
        <translation>Mostrar/ocultar a barra de status</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Show Help Information for the Selection Editor</source>
        <translation>Mostrar a ajuda do editor de seleções</translation>
    </message>
    <message>
        <source>GroupPanel</source>
        <translation>Painel de grupos</translation>
    </message>
    <message>
        <source>Show Group Panel</source>
        <translation>Mostrar o painel de grupos</translation>
    </message>
    <message>
        <source>GroupValue</source>
        <translation>Valor de grupo</translation>
    </message>
    <message>
        <source>Define a Group Value for the Selection</source>
        <translation>Definir um valor de grupo para a seleção</translation>
    </message>
    <message>
        <source>Unmark area not to be processed</source>
        <translation>Desmarcar a área para não processá-la</translation>
    </message>
    <message>
        <source>Hide the dependent elements</source>
        <translation>Ocultar os elementos dependentes</translation>
    </message>
    <message>
        <source>Show Complete Code</source>
        <translation>Mostrar o código completo</translation>
    </message>
    <message>
        <source>Hide Entity Name</source>
        <translation>Ocultar o nome da entidade</translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Erro %s ao enviar o evento</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the selection set?</source>
        <translation>Tem certeza de que deseja limpar o conjunto de seleção?</translation>
    </message>
    <message>
        <source>Area selection has been modified. Save changes?</source>
        <translation>A seleção de áreas foi modificada. Salvar as alterações?</translation>
    </message>
</context>
<context>
    <name>SelectionTreeViewContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Visualização rápida</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Limpar a área</translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation>Selecionar a área</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Show Complete Code</source>
        <translation>Mostrar o código completo</translation>
    </message>
    <message>
        <source>Hide Complete Code</source>
        <translation>Ocultar o código completo</translation>
    </message>
    <message>
        <source>Hide Entity Name</source>
        <translation>Ocultar o nome da entidade</translation>
    </message>
    <message>
        <source>Show Entity Name</source>
        <translation>Mostrar o nome da entidade</translation>
    </message>
    <message>
        <source>Define Group</source>
        <translation>Definir grupo</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>StatusBar</source>
        <translation>Barra de status</translation>
    </message>
</context>
<context>
    <name>SortToolButton</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
</context>
<context>
    <name>UtilFile</name>
    <message>
        <source>This procedure does not support the extension file: </source>
        <translation>Este procedimento não aceita a extensão de arquivo: </translation>
    </message>
    <message>
        <source>The json file does not exist.</source>
        <translation>O arquivo json não existe.</translation>
    </message>
    <message>
        <source>The selected file does not contain a json file structure.</source>
        <translation>O arquivo selecionado não tem a estrutura de um arquivo json.</translation>
    </message>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>Não foi possível criar o documento JSON.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>O objeto JSON está vazio.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>O JSON não é um objeto.</translation>
    </message>
    <message>
        <source>No file name was given</source>
        <translation>Nenhum nome de arquivo foi informado</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
</context>
<context>
    <name>UtilForms</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variable [</source>
        <translation>Tem certeza de que deseja excluir a variável [</translation>
    </message>
    <message>
        <source>] from the list?</source>
        <translation>] da lista?</translation>
    </message>
    <message>
        <source>The variable [</source>
        <translation>A variável [</translation>
    </message>
    <message>
        <source>] can not be moved, because it already exists in the list.</source>
        <translation>] não pode ser movida porque já está na lista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this function is not part of this version.</source>
        <translation>«%1»: esta função não faz parte desta versão.</translation>
    </message>
</context>
<context>
    <name>Validate</name>
    <message>
        <source>The typed character string is empty</source>
        <translation>O texto digitado está vazio</translation>
    </message>
    <message>
        <source>The typed character string is a Vortab reserved word</source>
        <translation>O texto digitado é uma palavra reservada do Vortab</translation>
    </message>
    <message>
        <source>The typed character string contains blanks</source>
        <translation>O texto digitado contém espaços</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Texto vazio</translation>
    </message>
    <message>
        <source>Reserved word</source>
        <translation>Palavra reservada</translation>
    </message>
    <message>
        <source>The typed character string has a length greater than 50</source>
        <translation>O texto digitado tem mais de 50 caracteres</translation>
    </message>
    <message>
        <source>The typed character string already exists as a group name of </source>
        <translation>O texto digitado já existe como nome de grupo de </translation>
    </message>
    <message>
        <source>The typed character string already exists and it is the entity </source>
        <translation>O texto digitado já existe e é a entidade </translation>
    </message>
    <message>
        <source>The typed character string already exists as entity alias of </source>
        <translation>O texto digitado já existe como alias da entidade </translation>
    </message>
    <message>
        <source>The typed character string already exists as a variable name: </source>
        <translation>O texto digitado já existe como nome de variável: </translation>
    </message>
    <message>
        <source>The typed character string already exists as variable alias of </source>
        <translation>O texto digitado já existe como alias da variável </translation>
    </message>
</context>
</TS>
