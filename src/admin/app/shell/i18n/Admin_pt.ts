<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AdminGeneralPage</name>
    <message>
        <source>Output Directory</source>
        <translation>Pasta de saída</translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Variables</source>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Tamanho padrão</translation>
    </message>
    <message>
        <source>Default size for a string variable if it was not informed</source>
        <translation>Tamanho padrão de uma variável de texto quando não informado</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Tabela de consulta</translation>
    </message>
    <message>
        <source>Lookup Separator</source>
        <translation>Separador da tabela de consulta</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Semi colon</source>
        <translation>Ponto e vírgula</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dois-pontos</translation>
    </message>
    <message>
        <source>Maximum lookup entries</source>
        <translation>Máximo de entradas da tabela de consulta</translation>
    </message>
    <message>
        <source>Maximum number of cases in the lookup file to use the fast load</source>
        <translation>Número máximo de casos do arquivo de consulta para usar a carga rápida</translation>
    </message>
</context>
<context>
    <name>AppProperties</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Discard any changes, if any, and return to the main form</source>
        <translation>Descartar as alterações, se houver, e voltar à janela principal</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>DataSet Properties</source>
        <translation>Propriedades do conjunto de dados</translation>
    </message>
    <message>
        <source>CSV File Properties</source>
        <translation>Propriedades do arquivo CSV</translation>
    </message>
</context>
<context>
    <name>AppendWindow</name>
    <message>
        <source>Append Database</source>
        <translation>Anexar banco de dados</translation>
    </message>
    <message>
        <source>First database</source>
        <translation>Primeiro banco de dados</translation>
    </message>
    <message>
        <source>Second database</source>
        <translation>Segundo banco de dados</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Abrir banco de dados</translation>
    </message>
    <message>
        <source>Dictionary must be .vxdb</source>
        <translation>O dicionário deve ser .vxdb</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Append tool</source>
        <translation>Ferramenta de anexação</translation>
    </message>
    <message>
        <source>Append complete</source>
        <translation>Anexação concluída</translation>
    </message>
    <message>
        <source>database 1</source>
        <translation>banco de dados 1</translation>
    </message>
    <message>
        <source>database 2</source>
        <translation>banco de dados 2</translation>
    </message>
</context>
<context>
    <name>BaseReport</name>
    <message>
        <source>This window writes no report: %1</source>
        <translation>Esta janela não grava nenhum relatório: %1</translation>
    </message>
</context>
<context>
    <name>BaseTab</name>
    <message>
        <source>The sum of the length of the field with the relative position is greater than the length of the variable.</source>
        <translation>A soma do comprimento do campo e da posição relativa é maior que o comprimento da variável.</translation>
    </message>
</context>
<context>
    <name>BaseTabDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processo</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
</context>
<context>
    <name>ConsolidateWindow</name>
    <message>
        <source>Consolidate Database</source>
        <translation>Consolidar banco de dados</translation>
    </message>
    <message>
        <source>Consolidate progress</source>
        <translation>Progresso da consolidação</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Consolidate tool</source>
        <translation>Ferramenta de consolidação</translation>
    </message>
    <message>
        <source>Consolidate complete</source>
        <translation>Consolidação concluída</translation>
    </message>
</context>
<context>
    <name>ConversionReportTable</name>
    <message>
        <source>Conversion Report</source>
        <translation>Relatório da conversão</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidade</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Casos</translation>
    </message>
</context>
<context>
    <name>ConvertDadaToJson</name>
    <message>
        <source>Old BDD Vor7</source>
        <translation>Banco antigo Vor7</translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation>Banco novo VorX</translation>
    </message>
    <message>
        <source>Database Dictionary Vor7 File for input</source>
        <translation>Arquivo de dicionário Vor7 de entrada</translation>
    </message>
    <message>
        <source>BDD Vor7 files </source>
        <translation>Arquivos de banco Vor7 </translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir diretório</translation>
    </message>
    <message>
        <source>Start convertion</source>
        <translation>Iniciar a conversão</translation>
    </message>
</context>
<context>
    <name>ConvertDadaToWip</name>
    <message>
        <source>Return new Create schema </source>
        <translation>Voltar do novo esquema de criação </translation>
    </message>
    <message>
        <source>Old </source>
        <translation>Antigo </translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for input</source>
        <translation>Procurar um arquivo de esquema de criação Vor7 de entrada</translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation>Arquivos DadA do Vor7 </translation>
    </message>
    <message>
        <source>Look for a V+TB Create Schema File for output</source>
        <translation>Procurar um arquivo de esquema de criação V+TB de saída</translation>
    </message>
    <message>
        <source>V + TB WIP files </source>
        <translation>Arquivos WIP do V + TB </translation>
    </message>
</context>
<context>
    <name>ConvertDdfToDcf</name>
    <message>
        <source>Tarvel data dictionary </source>
        <translation>Dicionário de dados Tarvel </translation>
    </message>
    <message>
        <source>CSPro layout</source>
        <translation>Leiaute CSPro</translation>
    </message>
    <message>
        <source>Look for a V + TB DDF File for input</source>
        <translation>Procurar um arquivo DDF do V + TB de entrada</translation>
    </message>
    <message>
        <source>V + TB DDF files </source>
        <translation>Arquivos DDF do V + TB </translation>
    </message>
    <message>
        <source>Look for a CsPro DCF File for output</source>
        <translation>Procurar um arquivo DCF do CsPro de saída</translation>
    </message>
    <message>
        <source>CsPro DCF Files </source>
        <translation>Arquivos DCF do CsPro </translation>
    </message>
</context>
<context>
    <name>ConvertDicToDicx</name>
    <message>
        <source>Old dictionary</source>
        <translation>Dicionário antigo</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Dicionário novo</translation>
    </message>
    <message>
        <source>Look for a V + TB Database Dictionary File for input</source>
        <translation>Procurar um arquivo de dicionário V + TB de entrada</translation>
    </message>
    <message>
        <source>V + TB DIC files </source>
        <translation>Arquivos DIC do V + TB </translation>
    </message>
    <message>
        <source>Look for a Vor7 Database Dictionary File for output</source>
        <translation>Procurar um arquivo de dicionário Vor7 de saída</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Arquivos DicX do Vor7 </translation>
    </message>
</context>
<context>
    <name>ConvertDicxToDada</name>
    <message>
        <source>Dictionary </source>
        <translation>Dicionário </translation>
    </message>
    <message>
        <source>Generation Schema </source>
        <translation>Esquema de geração </translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation>Procurar um arquivo de dicionário Vor7 de entrada</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Arquivos DicX do Vor7 </translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for output</source>
        <translation>Procurar um arquivo de esquema de criação Vor7 de saída</translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation>Arquivos DadA do Vor7 </translation>
    </message>
</context>
<context>
    <name>ConvertDicxToDic</name>
    <message>
        <source>Return new dictionary </source>
        <translation>Voltar do novo dicionário </translation>
    </message>
    <message>
        <source>Old format </source>
        <translation>Formato antigo </translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation>Procurar um arquivo de dicionário Vor7 de entrada</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Arquivos DicX do Vor7 </translation>
    </message>
    <message>
        <source>Look for a V+TB Dictionary File for output</source>
        <translation>Procurar um arquivo de dicionário V+TB de saída</translation>
    </message>
    <message>
        <source>V + TB DIC files </source>
        <translation>Arquivos DIC do V + TB </translation>
    </message>
</context>
<context>
    <name>ConvertDicxToVxdb</name>
    <message>
        <source>Old BDD Vor7</source>
        <translation>Banco antigo Vor7</translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation>Banco novo VorX</translation>
    </message>
    <message>
        <source>Database Dictionary Vor7 File for input</source>
        <translation>Arquivo de dicionário Vor7 de entrada</translation>
    </message>
    <message>
        <source>BDD Vor7 files </source>
        <translation>Arquivos de banco Vor7 </translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir diretório</translation>
    </message>
    <message>
        <source>Convertion progress</source>
        <translation>Progresso da conversão</translation>
    </message>
    <message>
        <source>Input  database: %1</source>
        <translation>Banco de dados de entrada: %1</translation>
    </message>
    <message>
        <source>Output  database: %1</source>
        <translation>Banco de dados de saída: %1</translation>
    </message>
</context>
<context>
    <name>ConvertDicxToWxp</name>
    <message>
        <source>Return new dictionary </source>
        <translation>Voltar do novo dicionário </translation>
    </message>
    <message>
        <source>Old ASCII format </source>
        <translation>Formato ASCII antigo </translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation>Procurar um arquivo de dicionário Vor7 de entrada</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Arquivos DicX do Vor7 </translation>
    </message>
    <message>
        <source>Look for a V+TB Dictionary File in Ascii format for output</source>
        <translation>Procurar um arquivo de dicionário V+TB em formato ASCII de saída</translation>
    </message>
    <message>
        <source>V+TB WXP files </source>
        <translation>Arquivos WXP do V+TB </translation>
    </message>
</context>
<context>
    <name>ConvertWindow</name>
    <message>
        <source>Convert Database</source>
        <translation>Converter banco de dados</translation>
    </message>
    <message>
        <source>Generate SDC</source>
        <translation>Gerar o controle de divulgação</translation>
    </message>
    <message>
        <source>Dictionary must be .dicx</source>
        <translation>O dicionário deve ser .dicx</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel convertion?</source>
        <translation>Cancelar a conversão?</translation>
    </message>
    <message>
        <source>Convert progress</source>
        <translation>Progresso da conversão</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversão</translation>
    </message>
    <message>
        <source>Convert complete</source>
        <translation>Conversão concluída</translation>
    </message>
</context>
<context>
    <name>ConvertWipToDada</name>
    <message>
        <source>Old Create schema </source>
        <translation>Esquema de criação antigo </translation>
    </message>
    <message>
        <source>New </source>
        <translation>Novo </translation>
    </message>
    <message>
        <source>Look for a V + TB Create Schema File for input</source>
        <translation>Procurar um arquivo de esquema de criação V + TB de entrada</translation>
    </message>
    <message>
        <source>V + TB WIP files </source>
        <translation>Arquivos WIP do V + TB </translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for output</source>
        <translation>Procurar um arquivo de esquema de criação Vor7 de saída</translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation>Arquivos DadA do Vor7 </translation>
    </message>
</context>
<context>
    <name>ConvertWpxToDicx</name>
    <message>
        <source>Old ASCII dictionary</source>
        <translation>Dicionário ASCII antigo</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Dicionário novo</translation>
    </message>
    <message>
        <source>Look for a V + TB Dictionary File in Ascii format for input</source>
        <translation>Procurar um arquivo de dicionário V + TB em formato ASCII de entrada</translation>
    </message>
    <message>
        <source>V + TB WXP files </source>
        <translation>Arquivos WXP do V + TB </translation>
    </message>
    <message>
        <source>Look for a Vor7 Database Dictionary File for output</source>
        <translation>Procurar um arquivo de dicionário Vor7 de saída</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Arquivos DicX do Vor7 </translation>
    </message>
</context>
<context>
    <name>CreationFailure</name>
    <message>
        <source>The database was not created.</source>
        <translation>O banco de dados não foi criado.</translation>
    </message>
    <message>
        <source>The database %1 was not created.</source>
        <translation>O banco de dados %1 não foi criado.</translation>
    </message>
    <message>
        <source>The project file %1 could not be read as a dictionary: %2

Save the project again, or correct the entity or variable named above in the dictionary window, then run the creation again. No database was written.</source>
        <translation>Não foi possível ler o arquivo de projeto %1 como dicionário: %2

Salve o projeto novamente, ou corrija a entidade ou a variável indicada acima na janela do dicionário, e execute a criação de novo. Nenhum banco de dados foi gravado.</translation>
    </message>
    <message>
        <source>Creating it from the source data %1 failed: %2

Correct the source data, or the record and variable named above in the project&apos;s dictionary, then run the creation again. No database was written, and an earlier database of that name was left as it was.</source>
        <translation>A criação a partir dos dados de origem %1 falhou: %2

Corrija os dados de origem, ou o registro e a variável indicados acima no dicionário do projeto, e execute a criação de novo. Nenhum banco de dados foi gravado, e um banco anterior com esse nome ficou como estava.</translation>
    </message>
    <message>
        <source>The creation of the database was cancelled.</source>
        <translation>A criação do banco de dados foi cancelada.</translation>
    </message>
    <message>
        <source>The creation of the database %1 was cancelled.</source>
        <translation>A criação do banco de dados %1 foi cancelada.</translation>
    </message>
    <message>
        <source>No database was written, and an earlier database of that name was left as it was.</source>
        <translation>Nenhum banco de dados foi gravado, e um banco anterior com esse nome ficou como estava.</translation>
    </message>
    <message>
        <source>Database creation</source>
        <translation>Criação do banco de dados</translation>
    </message>
</context>
<context>
    <name>CreationProgress</name>
    <message>
        <source>Creating the database...</source>
        <translation>Criando o banco de dados...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Time Expected:%1 s - Time Elapsed:%2 s</source>
        <translation>Tempo previsto: %1 s - Tempo decorrido: %2 s</translation>
    </message>
</context>
<context>
    <name>CreationReportTexts</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Created successfully</source>
        <translation>Criado com sucesso</translation>
    </message>
    <message>
        <source>Creation report saved in</source>
        <translation>Relatório de criação salvo em</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Entity/Variable</source>
        <translation>Entidade/Variável</translation>
    </message>
    <message>
        <source>Registers/Valid values</source>
        <translation>Registros/Valores válidos</translation>
    </message>
    <message>
        <source>No apply</source>
        <translation>Não se aplica</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Pointer/Data File/Filter</source>
        <translation>Ponteiro/Arquivo de dados/Filtro</translation>
    </message>
    <message>
        <source>Source data dictionary</source>
        <translation>Dicionário dos dados de origem</translation>
    </message>
    <message>
        <source>Source data</source>
        <translation>Dados de origem</translation>
    </message>
    <message>
        <source>VorX creation project</source>
        <translation>Projeto de criação VorX</translation>
    </message>
    <message>
        <source>VorX database folder</source>
        <translation>Pasta do banco de dados VorX</translation>
    </message>
    <message>
        <source>VorX project</source>
        <translation>Projeto VorX</translation>
    </message>
    <message>
        <source>VorX dictionary</source>
        <translation>Dicionário VorX</translation>
    </message>
    <message>
        <source>VorX database file</source>
        <translation>Arquivo do banco de dados VorX</translation>
    </message>
    <message>
        <source>&lt;virtual&gt;</source>
        <translation>&lt;virtual&gt;</translation>
    </message>
</context>
<context>
    <name>CsProsetproperties</name>
    <message>
        <source>Record Types</source>
        <translation>Tipos de registro</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Record type position in the input file</source>
        <translation>Posição do tipo de registro no arquivo de entrada</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Record type length</source>
        <translation>Comprimento do tipo de registro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Record type value for this record</source>
        <translation>Valor do tipo de registro deste registro</translation>
    </message>
    <message>
        <source>Record types list</source>
        <translation>Lista de tipos de registro</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
</context>
<context>
    <name>Csvsetproperties</name>
    <message>
        <source>Data File</source>
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>CSV Separator File</source>
        <translation>Separador do arquivo CSV</translation>
    </message>
    <message>
        <source>Define the separator character for the csv generation</source>
        <translation>Defina o caractere separador do arquivo csv</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Semi colon</source>
        <translation>Ponto e vírgula</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dois-pontos</translation>
    </message>
    <message>
        <source>Load Fields</source>
        <translation>Carregar campos</translation>
    </message>
    <message>
        <source>Has Header</source>
        <translation>Tem cabeçalho</translation>
    </message>
    <message>
        <source>Source file has a header record with the files names</source>
        <translation>O arquivo de origem tem um registro de cabeçalho com os nomes dos campos</translation>
    </message>
    <message>
        <source>Load from Datafile</source>
        <translation>Carregar do arquivo de dados</translation>
    </message>
    <message>
        <source>Load the list from the header in the data file</source>
        <translation>Carregar a lista do cabeçalho do arquivo de dados</translation>
    </message>
    <message>
        <source>Load from External</source>
        <translation>Carregar de arquivo externo</translation>
    </message>
    <message>
        <source>Load the list from a text file with one line for each file name</source>
        <translation>Carregar a lista de um arquivo de texto com uma linha por nome</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>CSV Fields</source>
        <translation>Campos CSV</translation>
    </message>
    <message>
        <source>Use the right button to see the popup menu features</source>
        <translation>Use o botão direito para ver o menu de contexto</translation>
    </message>
    <message>
        <source>Add fields one by one to the list</source>
        <translation>Adicionar os campos um a um à lista</translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to move them down</source>
        <translation>Marque um ou mais campos da lista para descê-los</translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to move them up</source>
        <translation>Marque um ou mais campos da lista para subi-los</translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to deletem them</source>
        <translation>Marque um ou mais campos da lista para excluí-los</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>CSV files without a header line cannot be used to create a database: the column names are read from the first line.</source>
        <translation>Arquivos CSV sem linha de cabeçalho não servem para criar um banco de dados: os nomes das colunas são lidos da primeira linha.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Data file field must be informed</source>
        <translation>O arquivo de dados deve ser informado</translation>
    </message>
    <message>
        <source>The Data file [ %1 ] is not found</source>
        <translation>O arquivo de dados [ %1 ] não foi encontrado</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Erase all fields from the list?
</source>
        <translation>Apagar todos os campos da lista?
</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Arquivo CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DataSetPropertiesContextMenu</name>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Show referred fields</source>
        <translation>Mostrar os campos referidos</translation>
    </message>
    <message>
        <source>Show non referred fields</source>
        <translation>Mostrar os campos não referidos</translation>
    </message>
    <message>
        <source>Check values</source>
        <translation>Verificar os valores</translation>
    </message>
    <message>
        <source>Check maximum</source>
        <translation>Verificar o máximo</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Refered fields: </source>
        <translation>Campos referidos: </translation>
    </message>
    <message>
        <source>NO refered fields: </source>
        <translation>Campos NÃO referidos: </translation>
    </message>
</context>
<context>
    <name>DataSetToolBar</name>
    <message>
        <source>Lookup Table Properties</source>
        <translation>Propriedades da tabela de consulta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Please load a dictionary.</source>
        <translation>Por favor, carregue um dicionário.</translation>
    </message>
    <message>
        <source>Spss - Please load a dictionary.</source>
        <translation>Spss - Por favor, carregue um dicionário.</translation>
    </message>
    <message>
        <source>CsPro - Please load a dictionary.</source>
        <translation>CsPro - Por favor, carregue um dicionário.</translation>
    </message>
    <message>
        <source>Csv - Please load a dictionary.</source>
        <translation>Csv - Por favor, carregue um dicionário.</translation>
    </message>
    <message>
        <source>Stata - Please load a dictionary.</source>
        <translation>Stata - Por favor, carregue um dicionário.</translation>
    </message>
    <message>
        <source>SPSS Files (*.sav)</source>
        <translation>Arquivos SPSS (*.sav)</translation>
    </message>
    <message>
        <source>Dictionary Files (*.dcf)</source>
        <translation>Arquivos de dicionário (*.dcf)</translation>
    </message>
    <message>
        <source>STATA Files (*.dta)</source>
        <translation>Arquivos STATA (*.dta)</translation>
    </message>
</context>
<context>
    <name>DataSetType</name>
    <message>
        <source>Format</source>
        <translation>Formatar</translation>
    </message>
    <message>
        <source>Input file format (display only)</source>
        <translation>Formato do arquivo de entrada (só exibição)</translation>
    </message>
</context>
<context>
    <name>DataSourceLayout</name>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>The file is not of the appropriate type or has no fields.</source>
        <translation>O arquivo não é do tipo adequado ou não tem campos.</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Fonte de dados</translation>
    </message>
    <message>
        <source>The data source could not be opened.</source>
        <translation>Não foi possível abrir a fonte de dados.</translation>
    </message>
</context>
<context>
    <name>DataSourceVariableTab</name>
    <message>
        <source>Format</source>
        <translation>Formatar</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Relative position</source>
        <translation>Posição relativa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>DatabaseToolWindow</name>
    <message>
        <source>Execution</source>
        <translation>Execução</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Carregar esquema</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Salvar esquema</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <source>Pivot Entity</source>
        <translation>Entidade pivô</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Select dictionary</source>
        <translation>Selecionar o dicionário</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Selecionar a pasta de saída</translation>
    </message>
    <message>
        <source>Invalid pivot entity: </source>
        <translation>Entidade pivô inválida: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>dictionary</source>
        <translation>dicionário</translation>
    </message>
    <message>
        <source>output folder</source>
        <translation>pasta de saída</translation>
    </message>
    <message>
        <source>pivot entity</source>
        <translation>entidade pivô</translation>
    </message>
</context>
<context>
    <name>Dictionary1TreeModelExtend</name>
    <message>
        <source>The node already exists</source>
        <translation>O nó já existe</translation>
    </message>
</context>
<context>
    <name>DictionaryUtil</name>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
</context>
<context>
    <name>DicxConversionRun</name>
    <message>
        <source>Please enter the empty fields.</source>
        <translation>Por favor, preencha os campos vazios.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
    <message>
        <source>Convertion completed</source>
        <translation>Conversão concluída</translation>
    </message>
</context>
<context>
    <name>DicxSchemeFile</name>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>Não foi possível criar o documento JSON.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>O JSON não é um objeto.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>O objeto JSON está vazio.</translation>
    </message>
    <message>
        <source>The file does not correspond to a config DadAToJson</source>
        <translation>O arquivo não corresponde a uma configuração DadAToJson</translation>
    </message>
    <message>
        <source>The file does not correspond to a config configDicXToVxdb</source>
        <translation>O arquivo não corresponde a uma configuração configDicXToVxdb</translation>
    </message>
    <message>
        <source>Open file Convert DadAToJson</source>
        <translation>Abrir arquivo de conversão DadAToJson</translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation>Projeto (*.json);;</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
    <message>
        <source>Save Config DicxToVxdb</source>
        <translation>Salvar a configuração DicxToVxdb</translation>
    </message>
    <message>
        <source>Vxdb Files (*.json)</source>
        <translation>Arquivos Vxdb (*.json)</translation>
    </message>
    <message>
        <source>Error saving json file</source>
        <translation>Erro ao salvar o arquivo json</translation>
    </message>
    <message>
        <source>Schema saved</source>
        <translation>Esquema salvo</translation>
    </message>
</context>
<context>
    <name>DocumentationTab</name>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
</context>
<context>
    <name>DocumentationVariableTab</name>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
</context>
<context>
    <name>DownLoadWizard</name>
    <message>
        <source>Database Download</source>
        <translation>Download do banco de dados</translation>
    </message>
</context>
<context>
    <name>DownStep1</name>
    <message>
        <source>Step 1 - Define Output Database</source>
        <translation>Passo 1 - Definir o banco de dados de saída</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir diretório</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Localizar arquivos de seleção</translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation>Projeto (*.json);;</translation>
    </message>
    <message>
        <source>The file does not correspond to a configDownload</source>
        <translation>O arquivo não corresponde a uma configuração configDownload</translation>
    </message>
</context>
<context>
    <name>DownStep2</name>
    <message>
        <source>Step 2 - Define Input Database Area Selection</source>
        <translation>Passo 2 - Definir a seleção de áreas do banco de entrada</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Dicionário inválido</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Erro ao validar o dicionário:</translation>
    </message>
</context>
<context>
    <name>DownStep3</name>
    <message>
        <source>Step 3 - Select Filters and Last selectable entity</source>
        <translation>Passo 3 - Selecionar os filtros e a última entidade selecionável</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Dicionário inválido</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Erro ao validar o dicionário:</translation>
    </message>
    <message>
        <source>Make Entity Non Selectable</source>
        <translation>Tornar a entidade não selecionável</translation>
    </message>
    <message>
        <source>Make Entity Selectable</source>
        <translation>Tornar a entidade selecionável</translation>
    </message>
    <message>
        <source>Unmark to Delete</source>
        <translation>Desmarcar para excluir</translation>
    </message>
    <message>
        <source>Mark to Delete</source>
        <translation>Marcar para excluir</translation>
    </message>
</context>
<context>
    <name>DownStep4</name>
    <message>
        <source>Step 4 - Select Variables</source>
        <translation>Passo 4 - Selecionar as variáveis</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Mark all to all</source>
        <translation>Marcar tudo em todas</translation>
    </message>
    <message>
        <source>UnMark all to all</source>
        <translation>Desmarcar tudo em todas</translation>
    </message>
</context>
<context>
    <name>DownStep5</name>
    <message>
        <source>Step 5 - Create download database</source>
        <translation>Passo 5 - Criar o banco de download</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Salvar json</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>Arquivos json (*.json)</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
</context>
<context>
    <name>DtoReportRunCreation</name>
    <message>
        <source>VorX Lookup Checking</source>
        <translation>Verificação das tabelas de consulta do VorX</translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation>Identificação da tabela de consulta</translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation>Rótulo da tabela de consulta</translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation>Arquivo da tabela de consulta</translation>
    </message>
</context>
<context>
    <name>EntityAliasCheck</name>
    <message>
        <source>Entity name already exists</source>
        <translation>O nome de entidade já existe</translation>
    </message>
    <message>
        <source>Entity name already exists as an alias name</source>
        <translation>O nome de entidade já existe como alias</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Texto inválido</translation>
    </message>
</context>
<context>
    <name>ExtendStep1</name>
    <message>
        <source>Step 1 - Select Secondar Database</source>
        <translation>Passo 1 - Selecionar o banco de dados secundário</translation>
    </message>
    <message>
        <source>Primary Database</source>
        <translation>Banco de dados primário</translation>
    </message>
    <message>
        <source>Secondary Database</source>
        <translation>Banco de dados secundário</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Abrir dicionário</translation>
    </message>
    <message>
        <source>Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)</source>
        <translation>Dicionário Vor7 (*.dicX);;Dicionário novo (*.vxdb)</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
</context>
<context>
    <name>ExtendStep2</name>
    <message>
        <source>Step 2 - Extend Entities</source>
        <translation>Passo 2 - Estender as entidades</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Dicionário inválido</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Erro ao validar o dicionário:</translation>
    </message>
</context>
<context>
    <name>ExtendStep3</name>
    <message>
        <source>Step 3 - Select Variables</source>
        <translation>Passo 3 - Selecionar as variáveis</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation>Desmarcar tudo</translation>
    </message>
</context>
<context>
    <name>ExtendWizard</name>
    <message>
        <source>VorX Extend Tools</source>
        <translation>Ferramentas de extensão do VorX</translation>
    </message>
    <message>
        <source>In construction</source>
        <translation>Em construção</translation>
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
        <source>Define the directory in which, by default, all the files will be saved and all the temporary files will be created.</source>
        <translation>Define a pasta em que, por padrão, todos os arquivos serão salvos e todos os arquivos temporários serão criados.</translation>
    </message>
    <message>
        <source>Search for the Output folder</source>
        <translation>Procurar a pasta de saída</translation>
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
        <source>Application Language</source>
        <translation>Idioma do aplicativo</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Ao iniciar</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Buttons with menus</source>
        <translation>Botões com menus</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Code variable</source>
        <translation>Variável de código</translation>
    </message>
    <message>
        <source>Can be select</source>
        <translation>Selecionável</translation>
    </message>
    <message>
        <source>Label variable</source>
        <translation>Variável de rótulo</translation>
    </message>
    <message>
        <source>Weight variable</source>
        <translation>Variável de peso</translation>
    </message>
    <message>
        <source>Is virtual</source>
        <translation>É virtual</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Ramo</translation>
    </message>
    <message>
        <source>Parent entity is not selectable</source>
        <translation>A entidade pai não é selecionável</translation>
    </message>
    <message>
        <source>Do not accept the selectable mark without having a string variable as a selection variable.</source>
        <translation>A marca de selecionável só é aceita com uma variável de texto como variável de seleção.</translation>
    </message>
</context>
<context>
    <name>GeneralVariablelTab</name>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>GuiConversionsBasis</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Input Dictionary</source>
        <translation>Dicionário de entrada</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Carregar esquema</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Salvar esquema</translation>
    </message>
    <message>
        <source>Entities   </source>
        <translation>Entidades   </translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>Generate SDC</source>
        <translation>Gerar o controle de divulgação</translation>
    </message>
    <message>
        <source>Encrypt database</source>
        <translation>Criptografar o banco de dados</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Execução</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entidades</translation>
    </message>
</context>
<context>
    <name>HelpToolBar</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>VorAdmin version: %1</source>
        <translation>Versão do VorAdmin: %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>LookupTableProperties</name>
    <message>
        <source>Lookup Properties</source>
        <translation>Propriedades da tabela de consulta</translation>
    </message>
    <message>
        <source>Input files</source>
        <translation>Arquivos de entrada</translation>
    </message>
    <message>
        <source>Use the right button to see the popup menu features</source>
        <translation>Use o botão direito para ver o menu de contexto</translation>
    </message>
    <message>
        <source>Add a new table lookup entry</source>
        <translation>Adicionar uma tabela de consulta</translation>
    </message>
    <message>
        <source>Delete the File Lookup entry</source>
        <translation>Excluir a tabela de consulta</translation>
    </message>
    <message>
        <source>File Identification</source>
        <translation>Identificação do arquivo</translation>
    </message>
    <message>
        <source>File identifier in the system</source>
        <translation>Identificador do arquivo no sistema</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>File label for documentation purposes</source>
        <translation>Rótulo do arquivo para a documentação</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>Input data file for the loading process</source>
        <translation>Arquivo de dados de entrada da carga</translation>
    </message>
    <message>
        <source>Is found on disk</source>
        <translation>Está no disco</translation>
    </message>
    <message>
        <source>Detects if the Source file is on the disk</source>
        <translation>Indica se o arquivo de origem está no disco</translation>
    </message>
    <message>
        <source>Serch for the input data file</source>
        <translation>Procurar o arquivo de dados de entrada</translation>
    </message>
    <message>
        <source>Lookup Separator field</source>
        <translation>Separador da tabela de consulta</translation>
    </message>
    <message>
        <source>Define the existing separator character in the input file, between the key and the value</source>
        <translation>Defina o caractere que separa a chave do valor no arquivo de entrada</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Semi colon</source>
        <translation>Ponto e vírgula</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dois-pontos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close the form making no changes to the loading process</source>
        <translation>Fechar a janela sem alterar a carga</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete table lookup [</source>
        <translation>Tem certeza de que deseja excluir a tabela de consulta [</translation>
    </message>
    <message>
        <source>] from the list</source>
        <translation>] da lista</translation>
    </message>
    <message>
        <source>Id Change</source>
        <translation>Mudança de identificador</translation>
    </message>
    <message>
        <source>Lookup Id already exists in the list</source>
        <translation>O identificador da tabela de consulta já está na lista</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Frequency Field</source>
        <translation>Campo de frequência</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translation>Verificação de consistência</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>LookupProperties</source>
        <translation>Propriedades da tabela de consulta</translation>
    </message>
    <message>
        <source>Data File [</source>
        <translation>O arquivo de dados [</translation>
    </message>
    <message>
        <source>] does not exist in lookup [</source>
        <translation>] não existe na tabela de consulta [</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>  DATA BASE  </source>
        <translation>  BANCO DE DADOS  </translation>
    </message>
    <message>
        <source>  DATASET DEFINITION  </source>
        <translation>  DEFINIÇÃO DE DADOS  </translation>
    </message>
    <message>
        <source>  TOOLS  </source>
        <translation>  FERRAMENTAS  </translation>
    </message>
    <message>
        <source>  UTILITIES  </source>
        <translation>  UTILITÁRIOS  </translation>
    </message>
    <message>
        <source> HELP </source>
        <translation> AJUDA </translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>The DataSetProperties file does not exist?</source>
        <translation>O arquivo de propriedades do conjunto de dados não existe?</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation>Não é possível salvar o arquivo: </translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
    <message>
        <source>The definition of the dictionary object has been changed. Save Changes?
</source>
        <translation>A definição do dicionário foi alterada. Salvar as alterações?
</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Project (*.json)</source>
        <translation>Projeto (*.json)</translation>
    </message>
    <message>
        <source>LookUp file: %1 does not exist. Do you want to load it?</source>
        <translation>O arquivo de consulta %1 não existe. Deseja carregá-lo?</translation>
    </message>
    <message>
        <source>Open LookUp</source>
        <translation>Abrir tabela de consulta</translation>
    </message>
    <message>
        <source>File (*.txt);;File (*.dat)</source>
        <translation>Arquivo (*.txt);;Arquivo (*.dat)</translation>
    </message>
    <message>
        <source>Error by saving JSON file</source>
        <translation>Erro ao salvar o arquivo JSON</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Salvar json</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>Arquivos json (*.json)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variables?
</source>
        <translation>Tem certeza de que deseja excluir as variáveis?
</translation>
    </message>
    <message>
        <source>Want to keep the lookups?
</source>
        <translation>Deseja manter as tabelas de consulta?
</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Run Creation</source>
        <translation>Executar a criação</translation>
    </message>
    <message>
        <source>Consistency</source>
        <translation>Consistência</translation>
    </message>
    <message>
        <source>Bit Compression</source>
        <translation>Compressão de bits</translation>
    </message>
    <message>
        <source>Data Organizer</source>
        <translation>Organizador de dados</translation>
    </message>
    <message>
        <source>Prepare Files</source>
        <translation>Preparar arquivos</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Open or create a project first: the consistency check compares its dictionary with its data source and its creation settings.</source>
        <translation>Abra ou crie primeiro um projeto: a verificação de consistência compara o seu dicionário com a sua fonte de dados e as suas definições de criação.</translation>
    </message>
    <message>
        <source>Before/After</source>
        <translation>Antes/Depois</translation>
    </message>
</context>
<context>
    <name>MergeWindow</name>
    <message>
        <source>Merge Database</source>
        <translation>Mesclar bancos de dados</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bancos de dados</translation>
    </message>
    <message>
        <source>Databases size must be greater than 1</source>
        <translation>Deve haver mais de um banco de dados</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Abrir banco de dados</translation>
    </message>
    <message>
        <source>Databases must be array</source>
        <translation>Os bancos de dados devem ser uma lista</translation>
    </message>
    <message>
        <source>Dictionary must be .vxdb</source>
        <translation>O dicionário deve ser .vxdb</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Merge tool</source>
        <translation>Ferramenta de mesclagem</translation>
    </message>
    <message>
        <source>Merge complete</source>
        <translation>Mesclagem concluída</translation>
    </message>
    <message>
        <source>Add Database...</source>
        <translation>Adicionar banco de dados...</translation>
    </message>
    <message>
        <source>Choose a database to add to the list</source>
        <translation>Escolher um banco de dados para adicionar à lista</translation>
    </message>
    <message>
        <source>Remove Database</source>
        <translation>Remover banco de dados</translation>
    </message>
    <message>
        <source>Remove the selected database from the list</source>
        <translation>Remover da lista o banco de dados selecionado</translation>
    </message>
</context>
<context>
    <name>ProcessPage</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Sem mensagens</translation>
    </message>
    <message>
        <source>Only error messages</source>
        <translation>Só mensagens de erro</translation>
    </message>
    <message>
        <source>All messages</source>
        <translation>Todas as mensagens</translation>
    </message>
    <message>
        <source>Maximum messages</source>
        <translation>Máximo de mensagens</translation>
    </message>
    <message>
        <source>Maximum warning and error messages to be shown</source>
        <translation>Máximo de mensagens de aviso e de erro exibidas</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
</context>
<context>
    <name>ProjectCreationCheck</name>
    <message>
        <source>The CSV data source has no header line, so its fields have no names</source>
        <translation>A fonte de dados CSV não tem linha de cabeçalho, então seus campos não têm nome</translation>
    </message>
    <message>
        <source>An entity has no name</source>
        <translation>Uma entidade não tem nome</translation>
    </message>
    <message>
        <source>Entity name %1 is repeated</source>
        <translation>O nome de entidade %1 está repetido</translation>
    </message>
    <message>
        <source>Entity %1: variable name %2 is repeated</source>
        <translation>Entidade %1: o nome de variável %2 está repetido</translation>
    </message>
    <message>
        <source>Entity %1: a variable has no name</source>
        <translation>Entidade %1: uma variável não tem nome</translation>
    </message>
    <message>
        <source>Entity %1, variable %2: type &quot;%3&quot; is unknown</source>
        <translation>Entidade %1, variável %2: o tipo &quot;%3&quot; é desconhecido</translation>
    </message>
    <message>
        <source>Entity %1, variable %2: field length %3 is above %4</source>
        <translation>Entidade %1, variável %2: o comprimento do campo %3 passa de %4</translation>
    </message>
    <message>
        <source>Entity %1, variable %2: code &quot;%3&quot; does not fit the type %4</source>
        <translation>Entidade %1, variável %2: o código &quot;%3&quot; não corresponde ao tipo %4</translation>
    </message>
    <message>
        <source>Entity %1 is selectable and has no code variable</source>
        <translation>A entidade %1 é selecionável e não tem variável de código</translation>
    </message>
    <message>
        <source>Entity %1: code variable %2 is not a STRING</source>
        <translation>Entidade %1: a variável de código %2 não é STRING</translation>
    </message>
    <message>
        <source>Entity %1: code variable %2 is not one of its variables</source>
        <translation>Entidade %1: a variável de código %2 não é uma de suas variáveis</translation>
    </message>
    <message>
        <source>Entity %1: label variable %2 is not one of its variables</source>
        <translation>Entidade %1: a variável de rótulo %2 não é uma de suas variáveis</translation>
    </message>
    <message>
        <source>Entity %1: weight variable %2 is not one of its variables</source>
        <translation>Entidade %1: a variável de peso %2 não é uma de suas variáveis</translation>
    </message>
    <message>
        <source>The dictionary has no root entity</source>
        <translation>O dicionário não tem entidade raiz</translation>
    </message>
    <message>
        <source>Dictionary path does not exist:
</source>
        <translation>O caminho do dicionário não existe:
</translation>
    </message>
    <message>
        <source>The source file does not exist:
</source>
        <translation>O arquivo de origem não existe:
</translation>
    </message>
    <message>
        <source>The folder to save the source database does not exist:
</source>
        <translation>A pasta onde salvar o banco de dados de origem não existe:
</translation>
    </message>
    <message>
        <source>The lockup file does not exist:
</source>
        <translation>O arquivo da tabela de consulta não existe:
</translation>
    </message>
    <message>
        <source>Validation errors</source>
        <translation>Erros de validação</translation>
    </message>
    <message>
        <source>Successful validation</source>
        <translation>Validação bem-sucedida</translation>
    </message>
</context>
<context>
    <name>ProjectFileReader</name>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>Não foi possível criar o documento JSON.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>O JSON não é um objeto.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>O objeto JSON está vazio.</translation>
    </message>
    <message>
        <source>The file does not correspond to a schema</source>
        <translation>O arquivo não corresponde a um esquema</translation>
    </message>
    <message>
        <source>Informative blog</source>
        <translation>Blog informativo</translation>
    </message>
    <message>
        <source>Wrong DataSet definition file. Do you want to select a new file?
</source>
        <translation>Arquivo de definição do conjunto de dados incorreto. Deseja selecionar outro arquivo?
</translation>
    </message>
    <message>
        <source>It is an engine dictionary. A project is the same file with the member &quot;type&quot;: &quot;scheme&quot; in its top-level object: add that member to open it as a project.</source>
        <translation>É um dicionário do motor. Um projeto é o mesmo arquivo com o membro &quot;type&quot;: &quot;scheme&quot; no seu objeto principal: adicione esse membro para abri-lo como projeto.</translation>
    </message>
</context>
<context>
    <name>ProjectFileWriter</name>
    <message>
        <source>The project was saved. Creating a database from it will refuse or ignore:</source>
        <translation>O projeto foi salvo. Ao criar um banco de dados a partir dele será recusado ou ignorado:</translation>
    </message>
</context>
<context>
    <name>QAbstractItemModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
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
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>The typed character string already exists</source>
        <translation>O texto digitado já existe</translation>
    </message>
    <message>
        <source>The typed character string already exists as the alias of a variable</source>
        <translation>O texto digitado já existe como alias de uma variável</translation>
    </message>
    <message>
        <source>The value already exists as the name/alias of a variable alias </source>
        <translation>O valor já existe como nome/alias de uma variável </translation>
    </message>
    <message>
        <source>The value already exists as the name-entity/name-variable/alias</source>
        <translation>O valor já existe como nome de entidade/nome de variável/alias</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Texto inválido</translation>
    </message>
    <message>
        <source>A lookup variable can only go to a selectable entity.</source>
        <translation>Uma variável de consulta só pode ir para uma entidade selecionável.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidade</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
</context>
<context>
    <name>QCloseDockWidget</name>
    <message>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
    <message>
        <source>Load Schema</source>
        <translation>Carregar esquema</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Erro ao abrir o arquivo</translation>
    </message>
    <message>
        <source>Invalid JSON structure</source>
        <translation>Estrutura JSON inválida</translation>
    </message>
    <message>
        <source>Save Schema</source>
        <translation>Salvar esquema</translation>
    </message>
    <message>
        <source>Schema saved</source>
        <translation>Esquema salvo</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist: </source>
        <translation>O arquivo não existe: </translation>
    </message>
    <message>
        <source>Folder doesn&apos;t exist: </source>
        <translation>A pasta não existe: </translation>
    </message>
    <message>
        <source>Missing: </source>
        <translation>Faltando: </translation>
    </message>
</context>
<context>
    <name>ReportCreateBdd</name>
    <message>
        <source>VorX Create BD Report</source>
        <translation>Relatório de criação de banco do VorX</translation>
    </message>
    <message>
        <source>VorX Create BDD Report</source>
        <translation>Relatório de criação de banco do VorX</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation>Salvar o relatório em um arquivo</translation>
    </message>
</context>
<context>
    <name>ReportCreateBddExporter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportLookup</name>
    <message>
        <source>VorX Lookup Checking</source>
        <translation>Verificação das tabelas de consulta do VorX</translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation>Identificação da tabela de consulta</translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation>Rótulo da tabela de consulta</translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation>Arquivo da tabela de consulta</translation>
    </message>
</context>
<context>
    <name>ReportLookups</name>
    <message>
        <source>VorX Dictionary Report</source>
        <translation>Relatório de dicionário do VorX</translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation>Identificação da tabela de consulta</translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation>Rótulo da tabela de consulta</translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation>Arquivo da tabela de consulta</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Mensagem de erro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>No error messages</source>
        <translation>Sem mensagens de erro</translation>
    </message>
    <message>
        <source>Lookup Report</source>
        <translation>Relatório das tabelas de consulta</translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation>Salvar o relatório em um arquivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation>Excel (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>ReportLookupsExporter</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
</context>
<context>
    <name>RunCreateDataSourcePage</name>
    <message>
        <source>Step 2.- Define Input file</source>
        <translation>Passo 2.- Definir o arquivo de entrada</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Fonte de dados</translation>
    </message>
    <message>
        <source>Original data file</source>
        <translation>Arquivo de dados original</translation>
    </message>
    <message>
        <source>Select data file</source>
        <translation>Selecionar o arquivo de dados</translation>
    </message>
    <message>
        <source>Project (*.dat)</source>
        <translation>Projeto (*.dat)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>SPSS Files (*.sav)</source>
        <translation>Arquivos SPSS (*.sav)</translation>
    </message>
    <message>
        <source>STATA Files (*.dta)</source>
        <translation>Arquivos STATA (*.dta)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
</context>
<context>
    <name>RunCreateFinishPage</name>
    <message>
        <source>Finish- Generate Database</source>
        <translation>Fim - Gerar o banco de dados</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Not aplicable and invalid in range</source>
        <translation>Não se aplica e inválido no intervalo</translation>
    </message>
    <message>
        <source>No range in the generation</source>
        <translation>Sem intervalo na geração</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Salvar esquema</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Salvar json</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>Arquivos json (*.json)</translation>
    </message>
    <message>
        <source>The database was created, but its report could not be opened: %1</source>
        <translation>O banco de dados foi criado, mas não foi possível abrir o seu relatório: %1</translation>
    </message>
    <message>
        <source>The creation could not go on: %1

Check the project and the creation settings, then try again. No database was written.</source>
        <translation>A criação não pôde continuar: %1

Verifique o projeto e as configurações da criação, e tente de novo. Nenhum banco de dados foi gravado.</translation>
    </message>
    <message>
        <source>The database has no name yet: give it one on the first page.</source>
        <translation>O banco de dados ainda não tem nome: dê um nome a ele na primeira página.</translation>
    </message>
    <message>
        <source>The database will be written to %1</source>
        <translation>O banco de dados será gravado em %1</translation>
    </message>
    <message>
        <source>VorX database creation - Creation report</source>
        <translation>Criação de bancos de dados VorX - Relatório de criação</translation>
    </message>
    <message>
        <source>The scheme could not be saved: %1

Check the file and its folder, then save again.</source>
        <translation>Não foi possível salvar o esquema: %1

Verifique o arquivo e sua pasta, e salve de novo.</translation>
    </message>
</context>
<context>
    <name>RunCreateSelectVariablesPage</name>
    <message>
        <source>Step 3.- Select Entities/Variables</source>
        <translation>Passo 3.- Selecionar entidades/variáveis</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidade</translation>
    </message>
    <message>
        <source>Selected variables</source>
        <translation>Variáveis selecionadas</translation>
    </message>
    <message>
        <source>Mark all to all</source>
        <translation>Marcar tudo em todas</translation>
    </message>
    <message>
        <source>UnMark all to all</source>
        <translation>Desmarcar tudo em todas</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entidades</translation>
    </message>
    <message>
        <source>Code file</source>
        <translation>Arquivo de códigos</translation>
    </message>
    <message>
        <source>SDC</source>
        <translation>Controle de divulgação</translation>
    </message>
    <message>
        <source>Create compound code</source>
        <translation>Criar código composto</translation>
    </message>
    <message>
        <source>Check data sequence</source>
        <translation>Verificar a sequência dos dados</translation>
    </message>
    <message>
        <source>Break on record type</source>
        <translation>Quebrar por tipo de registro</translation>
    </message>
    <message>
        <source>All checked</source>
        <translation>Tudo marcado</translation>
    </message>
    <message>
        <source>All unchecked</source>
        <translation>Tudo desmarcado</translation>
    </message>
</context>
<context>
    <name>RuncreateDbParameters</name>
    <message>
        <source>Step 1 - Define database parameters</source>
        <translation>Passo 1 - Definir os parâmetros do banco de dados</translation>
    </message>
    <message>
        <source>Project file location</source>
        <translation>Local do arquivo de projeto</translation>
    </message>
    <message>
        <source>Run by Scheme</source>
        <translation>Executar por esquema</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Carregar esquema</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Please load a dictionary.</source>
        <translation>Por favor, carregue um dicionário.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir diretório</translation>
    </message>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>Não foi possível criar o documento JSON.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>O JSON não é um objeto.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>O objeto JSON está vazio.</translation>
    </message>
    <message>
        <source>The file does not correspond to a schema</source>
        <translation>O arquivo não corresponde a um esquema</translation>
    </message>
    <message>
        <source>Open file Run Creation</source>
        <translation>Abrir arquivo de criação</translation>
    </message>
    <message>
        <source>Project (*.json)</source>
        <translation>Projeto (*.json)</translation>
    </message>
</context>
<context>
    <name>Runcreation</name>
    <message>
        <source>Database Generation</source>
        <translation>Geração do banco de dados</translation>
    </message>
    <message>
        <source>The wizard could not do this step: %1

Check the project and this page&apos;s settings, then try again.</source>
        <translation>O assistente não pôde realizar esta etapa: %1

Verifique o projeto e as configurações desta página, e tente de novo.</translation>
    </message>
</context>
<context>
    <name>SelectorLanguageDlg</name>
    <message>
        <source>Select Language</source>
        <translation>Selecione o idioma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>SourceFieldPropertiesFrm</name>
    <message>
        <source>Source field properties</source>
        <translation>Propriedades do campo de origem</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Field type</source>
        <translation>Tipo de campo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimais</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Source field</source>
        <translation>Campo de origem</translation>
    </message>
    <message>
        <source>Value labels</source>
        <translation>Rótulos de valores</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Code value and labels for the categories (display only)</source>
        <translation>Códigos e rótulos das categorias (só exibição)</translation>
    </message>
</context>
<context>
    <name>SourceFileSetProperties</name>
    <message>
        <source>Dataset Type</source>
        <translation>Tipo de conjunto de dados</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Data File (from the DADA file)</source>
        <translation>Arquivo de dados (do arquivo DADA)</translation>
    </message>
    <message>
        <source>SPSS Files (*.sav)</source>
        <translation>Arquivos SPSS (*.sav)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>STATA Files (*.dta)</source>
        <translation>Arquivos STATA (*.dta)</translation>
    </message>
    <message>
        <source>Dataset Dictionary File</source>
        <translation>Arquivo de dicionário do conjunto de dados</translation>
    </message>
    <message>
        <source>Dictionary Files (*.dcf)</source>
        <translation>Arquivos de dicionário (*.dcf)</translation>
    </message>
</context>
<context>
    <name>SplitDialog</name>
    <message>
        <source>Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)</source>
        <translation>Dicionário Vor7 (*.dicX);;Dicionário novo (*.vxdb)</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Abrir dicionário</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir diretório</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Salvar json</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>Arquivos json (*.json)</translation>
    </message>
    <message>
        <source>Error saving json file</source>
        <translation>Erro ao salvar o arquivo json</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Localizar arquivos de seleção</translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation>Projeto (*.json);;</translation>
    </message>
    <message>
        <source>The file does not correspond to a split</source>
        <translation>O arquivo não corresponde a uma divisão</translation>
    </message>
    <message>
        <source>The file does not correspond</source>
        <translation>O arquivo não corresponde</translation>
    </message>
    <message>
        <source>In construction</source>
        <translation>Em construção</translation>
    </message>
    <message>
        <source>Input Dictionary Filename</source>
        <translation>Arquivo do dicionário de entrada</translation>
    </message>
    <message>
        <source>Output Folder Name</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Use sampling</source>
        <translation>Usar amostragem</translation>
    </message>
    <message>
        <source>Use download selection</source>
        <translation>Usar a seleção de download</translation>
    </message>
    <message>
        <source>Sampling Scheme</source>
        <translation>Esquema de amostragem</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidade</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Fator</translation>
    </message>
    <message>
        <source>1 out oe every X</source>
        <translation>1 a cada X</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentual</translation>
    </message>
    <message>
        <source>Restart sampling</source>
        <translation>Reiniciar a amostragem</translation>
    </message>
    <message>
        <source>Keep multidiciplinary entoties</source>
        <translation>Manter as entidades multidisciplinares</translation>
    </message>
    <message>
        <source>Download Selection</source>
        <translation>Seleção de download</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Carregar esquema</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Salvar esquema</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TCSPro</name>
    <message>
        <source>Caution</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>&lt;b&gt;A decimal number was found&lt;/b&gt;</source>
        <translation>&lt;b&gt;Foi encontrado um número decimal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Would you like to convert it to an integer number?</source>
        <translation>Deseja convertê-lo em número inteiro?</translation>
    </message>
</context>
<context>
    <name>TabDialogEntityProperties</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Properties of %1</source>
        <translation>Propriedades de %1</translation>
    </message>
    <message>
        <source>Entity definition has been modified. Save changes?
</source>
        <translation>A definição da entidade foi modificada. Salvar as alterações?
</translation>
    </message>
</context>
<context>
    <name>TabDialogVariableProperties</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Thecnical specification</source>
        <translation>Especificação técnica</translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation>Fonte de dados</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Properties of %1</source>
        <translation>Propriedades de %1</translation>
    </message>
    <message>
        <source>Variable definition has been modified. Save changes?
</source>
        <translation>A definição da variável foi modificada. Salvar as alterações?
</translation>
    </message>
</context>
<context>
    <name>TecnicalVariableTab</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Not aplicable</source>
        <translation>Não se aplica</translation>
    </message>
    <message>
        <source>Missing value</source>
        <translation>Valor ausente</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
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
        <source>Decimals</source>
        <translation>Decimais</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>TfrmDictionary</name>
    <message>
        <source>...New</source>
        <translation>...Novo</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Visualização rápida</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Rename entity</source>
        <translation>Renomear a entidade</translation>
    </message>
    <message>
        <source>Add child entity</source>
        <translation>Adicionar entidade filha</translation>
    </message>
    <message>
        <source>Insert brother entity</source>
        <translation>Inserir entidade irmã</translation>
    </message>
    <message>
        <source>Delete entity</source>
        <translation>Excluir a entidade</translation>
    </message>
    <message>
        <source>Cut branch</source>
        <translation>Recortar o ramo</translation>
    </message>
    <message>
        <source>Paste branch under</source>
        <translation>Colar o ramo abaixo</translation>
    </message>
    <message>
        <source>Paste branch over</source>
        <translation>Colar o ramo acima</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Selectable entity</source>
        <translation>Entidade selecionável</translation>
    </message>
    <message>
        <source>Check values</source>
        <translation>Verificar os valores</translation>
    </message>
    <message>
        <source>Check maximum</source>
        <translation>Verificar o máximo</translation>
    </message>
    <message>
        <source>Database information</source>
        <translation>Informações do banco de dados</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Confirmation screen</source>
        <translation>Tela de confirmação</translation>
    </message>
    <message>
        <source>Do you want to delete the variable?</source>
        <translation>Deseja excluir a variável?</translation>
    </message>
    <message>
        <source>Rename variable</source>
        <translation>Renomear a variável</translation>
    </message>
    <message>
        <source>Delete select variables</source>
        <translation>Excluir as variáveis selecionadas</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Wrong type:</source>
        <translation>Tipo incorreto:</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de status</translation>
    </message>
</context>
<context>
    <name>ToolsReport</name>
    <message>
        <source>The report is not written to files.</source>
        <translation>O relatório não é gravado em arquivos.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Hora de término</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
</context>
<context>
    <name>ToolsToolBar</name>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Consolidate</source>
        <translation>Consolidar</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Estender</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Anexar</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Abrir dicionário</translation>
    </message>
    <message>
        <source>Vor7 Dictionary (*.dicx *.dicX *.DICX);;New Dictionary (*.vxdb)</source>
        <translation>Dicionário Vor7 (*.dicx *.dicX *.DICX);;Dicionário novo (*.vxdb)</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
    <message>
        <source>Old BDD Vor7</source>
        <translation>Banco antigo Vor7</translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation>Banco novo VorX</translation>
    </message>
    <message>
        <source>Old dictionary</source>
        <translation>Dicionário antigo</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Dicionário novo</translation>
    </message>
    <message>
        <source>Old ASCII dictionary</source>
        <translation>Dicionário ASCII antigo</translation>
    </message>
    <message>
        <source>Data dictionary</source>
        <translation>Dicionário de dados</translation>
    </message>
    <message>
        <source>CSPro layout</source>
        <translation>Leiaute CSPro</translation>
    </message>
    <message>
        <source>Old create schema</source>
        <translation>Esquema de criação antigo</translation>
    </message>
    <message>
        <source>New create schema</source>
        <translation>Esquema de criação novo</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <source>Generation schema</source>
        <translation>Esquema de geração</translation>
    </message>
    <message>
        <source>Old format</source>
        <translation>Formato antigo</translation>
    </message>
    <message>
        <source>Old ASCII format</source>
        <translation>Formato ASCII antigo</translation>
    </message>
    <message>
        <source>plain or encrypted</source>
        <translation>simples ou criptografado</translation>
    </message>
    <message>
        <source>with the entity report</source>
        <translation>com o relatório das entidades</translation>
    </message>
</context>
<context>
    <name>ValidateExistPath</name>
    <message>
        <source>File: %1 does not exist. Do you want to load it?</source>
        <translation>O arquivo %1 não existe. Deseja carregá-lo?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Path: %1 does not exist. Do you want to load it?</source>
        <translation>O caminho %1 não existe. Deseja carregá-lo?</translation>
    </message>
</context>
<context>
    <name>VariableFieldCheck</name>
    <message>
        <source>The value already exists</source>
        <translation>O valor já existe</translation>
    </message>
    <message>
        <source>The value already exists as the name of a variable alias </source>
        <translation>O valor já existe como alias de uma variável </translation>
    </message>
    <message>
        <source>The value already exists as the name of entity</source>
        <translation>O valor já existe como nome de entidade</translation>
    </message>
    <message>
        <source>The value already exists as the alias of entity</source>
        <translation>O valor já existe como alias de entidade</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Texto inválido</translation>
    </message>
    <message>
        <source>The value already exists as the group of entity</source>
        <translation>O valor já existe como grupo de entidade</translation>
    </message>
</context>
<context>
    <name>VariableFilePickUp</name>
    <message>
        <source>Input data file for the loading process</source>
        <translation>Arquivo de dados de entrada da carga</translation>
    </message>
    <message>
        <source>Is found on disk</source>
        <translation>Está no disco</translation>
    </message>
    <message>
        <source>Serch for the input data file</source>
        <translation>Procurar o arquivo de dados de entrada</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erro %1 ao enviar o evento</translation>
    </message>
</context>
<context>
    <name>VariablesDock</name>
    <message>
        <source>Variables</source>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtro...</translation>
    </message>
</context>
<context>
    <name>dictionaryTreeModel</name>
    <message>
        <source>Entity name already exists as a group name</source>
        <translation>O nome de entidade já existe como nome de grupo</translation>
    </message>
    <message>
        <source>Entity name already exists</source>
        <translation>O nome de entidade já existe</translation>
    </message>
    <message>
        <source>Entity name already exists as an alias name</source>
        <translation>O nome de entidade já existe como alias</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Texto inválido</translation>
    </message>
    <message>
        <source>Chain with length greater than 50</source>
        <translation>Texto com mais de 50 caracteres</translation>
    </message>
</context>
</TS>
