<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Default Size</source>
        <translation>Tamanho padrão</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>Default size for a string variable if it was not informed</source>
        <translation>Tamanho padrão de uma variável de texto quando não informado</translation>
    </message>
    <message>
        <source>Quantiles</source>
        <translation>Quantis</translation>
    </message>
    <message>
        <source>Default Clases</source>
        <translation>Classes padrão</translation>
    </message>
    <message>
        <source>Default number of clases for the Quantiles, Deciles, Percentiles, etc</source>
        <translation>Número padrão de classes de quantis, decis, percentis etc.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detalhado</translation>
    </message>
    <message>
        <source>Do not show empty clases</source>
        <translation>Não mostrar as classes vazias</translation>
    </message>
    <message>
        <source>Classes with not cases will no be shown in the output</source>
        <translation>As classes sem casos não são mostradas na saída</translation>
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
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Upper limit for the Random calculation range</source>
        <translation>Limite superior do intervalo do cálculo aleatório</translation>
    </message>
    <message>
        <source>Define the interval into which the random number will be generated for each case</source>
        <translation>Defina o intervalo em que o número aleatório de cada caso é gerado</translation>
    </message>
    <message>
        <source>Systematic number of cases to be selected</source>
        <translation>Número sistemático de casos a selecionar</translation>
    </message>
    <message>
        <source>One out of each number of cases will be set as true</source>
        <translation>Um a cada esse número de casos é marcado como verdadeiro</translation>
    </message>
</context>
<context>
    <name>AdvancedTab</name>
    <message>
        <source>Like variable</source>
        <translation>Variável semelhante</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valor padrão</translation>
    </message>
    <message>
        <source>Assign Missing</source>
        <translation>Atribuir ausente</translation>
    </message>
    <message>
        <source>Assign Not Applicable</source>
        <translation>Atribuir não aplicável</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Sensível</translation>
    </message>
    <message>
        <source>Sensitive limit</source>
        <translation>Limite de sensibilidade</translation>
    </message>
    <message>
        <source>Copy all the attributes from the liked variable</source>
        <translation>Copiar todos os atributos da variável semelhante</translation>
    </message>
    <message>
        <source>Value to be assumed if definition were not finalized for the case</source>
        <translation>Valor assumido se a definição não for concluída para o caso</translation>
    </message>
    <message>
        <source>Value to be assumed if defined value is missing</source>
        <translation>Valor assumido se o valor definido for ausente</translation>
    </message>
    <message>
        <source>Value assumed if defined value is not applicable</source>
        <translation>Valor assumido se o valor definido for não aplicável</translation>
    </message>
    <message>
        <source>Sensitives variables are shown in the results only when they have more than a predefined number of cases</source>
        <translation>As variáveis sensíveis só são mostradas nos resultados quando têm mais que um número predefinido de casos</translation>
    </message>
    <message>
        <source>This field should be used to define a default value in case the calculation does not provide a valid value for the variable.
For example, if the define has a filter and no observation satisfies the filter, the variable will receive the default value.
For numeric variables, if no default value is defined, the default is zero.  </source>
        <translation>Este campo serve para definir um valor padrão caso o cálculo não forneça um valor válido para a variável.
Por exemplo, se o DEFINE tem um filtro e nenhuma observação satisfaz o filtro, a variável recebe o valor padrão.
Nas variáveis numéricas, se nenhum valor padrão for definido, o padrão é zero.  </translation>
    </message>
    <message>
        <source>You can copy the characteristics from a variable in the dictionary or a previously defined variable instead of having to define them one by one.
Just define the characteristics that are different from the liked variable.
You can write the name of the liked variable or drag and drop it from the dictionary or the Command Editor. </source>
        <translation>Você pode copiar as características de uma variável do dicionário ou de uma variável definida anteriormente em vez de defini-las uma a uma.
Basta definir as características que forem diferentes das da variável semelhante.
Você pode escrever o nome da variável semelhante ou arrastá-la e soltá-la a partir do dicionário ou do editor de comandos. </translation>
    </message>
    <message>
        <source>This field is used to assign to the variable when the expression that calculates it returns a MISSING value.
For example, the expression is PERSON.AGE + 30 and AGE has a missing value for a particular observation (the person did not inform the age).
The expression result will be a missing concept, thus, the defined variable will receive the value informed on this field.  </source>
        <translation>Este campo serve para indicar o valor atribuído à variável quando a expressão que a calcula retorna um valor MISSING.
Por exemplo, a expressão é PERSON.AGE + 30 e AGE tem um valor ausente em uma observação (a pessoa não informou a idade).
O resultado da expressão será um valor ausente e, portanto, a variável definida receberá o valor informado neste campo.  </translation>
    </message>
    <message>
        <source>This field is used to assign to the variable when the expression that calculates it returns a NOTAPPLICABLE value.
For example, the expression is something like PERSON.TOTCHILD &gt; 1 and TOTCHILD for a particular observation does nor apply (it is not a female).
The expression result will be a not applicable concept, thus, the defined variable will receive the value informed on this field.</source>
        <translation>Este campo serve para indicar o valor atribuído à variável quando a expressão que a calcula retorna um valor NOTAPPLICABLE.
Por exemplo, a expressão é algo como PERSON.TOTCHILD &gt; 1 e TOTCHILD não se aplica a uma observação (não é uma mulher).
O resultado da expressão será um valor não aplicável e, portanto, a variável definida receberá o valor informado neste campo.</translation>
    </message>
</context>
<context>
    <name>AppProperties</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Discard any changes, if any, and return to the main form</source>
        <translation>Descartar as alterações, se houver, e voltar à janela principal</translation>
    </message>
</context>
<context>
    <name>AreaListTableTab</name>
    <message>
        <source>Output Level</source>
        <translation>Nível de saída</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Remover da lista o elemento selecionado</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Limpar todos os elementos da lista</translation>
    </message>
    <message>
        <source>Move the item up in the list</source>
        <translation>Mover o item para cima na lista</translation>
    </message>
    <message>
        <source>Move the item down in the list</source>
        <translation>Mover o item para baixo na lista</translation>
    </message>
    <message>
        <source>DragDrop variables from the Dictionary or the Command Editor</source>
        <translation>Arraste variáveis do dicionário ou do editor de comandos</translation>
    </message>
    <message>
        <source>Sort Specifications</source>
        <translation>Especificações de ordenação</translation>
    </message>
    <message>
        <source>Define scheme</source>
        <translation>Esquema de definição</translation>
    </message>
    <message>
        <source>There should have at least one element in the arealist</source>
        <translation>Deve haver pelo menos um elemento no arealist</translation>
    </message>
    <message>
        <source>Asc</source>
        <translation>Cresc.</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Decresc.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
</context>
<context>
    <name>AssistantTableListModel</name>
    <message>
        <source>Please, only variables belonging to the view level entity or above could be viewed</source>
        <translation>Só podem ser vistas variáveis da entidade do nível de visualização ou das superiores</translation>
    </message>
</context>
<context>
    <name>AverageTab</name>
    <message>
        <source>Expression to Calculate the Average</source>
        <translation>Expressão para calcular a média</translation>
    </message>
</context>
<context>
    <name>BasisAssistantWindow</name>
    <message>
        <source>Main Window</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Accept the changes end return to the Command Editor</source>
        <translation>Aceitar as alterações e voltar ao editor de comandos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the changes and return to the Command Editor</source>
        <translation>Cancelar as alterações e voltar ao editor de comandos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>By Steps</source>
        <translation>Por passos</translation>
    </message>
    <message>
        <source>Activate step by step</source>
        <translation>Ativar passo a passo</translation>
    </message>
    <message>
        <source>There is no open dictionary</source>
        <translation>Não há nenhum dicionário aberto</translation>
    </message>
    <message>
        <source>Saving is under construction</source>
        <translation>O salvamento está em construção</translation>
    </message>
</context>
<context>
    <name>Classification</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Classification:</source>
        <translation>Classificação:</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Cores:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>Classes:</source>
        <translation>Classes:</translation>
    </message>
    <message>
        <source>Classify</source>
        <translation>Classificar</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>The classification algorithm is not yet implement</source>
        <translation>O algoritmo de classificação ainda não foi implementado</translation>
    </message>
</context>
<context>
    <name>CommonFunctionTab</name>
    <message>
        <source>Variables</source>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>Clear the selected variables</source>
        <translation>Limpar as variáveis selecionadas</translation>
    </message>
    <message>
        <source>DragDrop variables from the Dictionary or the Command Editor</source>
        <translation>Arraste variáveis do dicionário ou do editor de comandos</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ponderação</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Clear the weight expression</source>
        <translation>Limpar a expressão de ponderação</translation>
    </message>
    <message>
        <source>Write the weight expression or use the button to build one</source>
        <translation>Escreva a expressão de ponderação ou use o botão para construí-la</translation>
    </message>
    <message>
        <source>Table requires at least one variable in the Variable list</source>
        <translation>A tabela requer pelo menos uma variável na lista de variáveis</translation>
    </message>
    <message>
        <source>BY</source>
        <translation>BY</translation>
    </message>
    <message>
        <source>Each of these boxes represent a table dimension.On this Assistant the tables can have up to six dimensions because of space limitations in the screen, but in the Command Editor the number of dimensions of a table is limitless.You can drag variable names to these lists from the dictionary or from the Command Editor.You can also move variables from one list to the others, by dragging them. </source>
        <translation>Cada uma destas caixas representa uma dimensão da tabela. Neste assistente as tabelas podem ter até seis dimensões por falta de espaço na tela, mas no editor de comandos o número de dimensões de uma tabela é ilimitado. Você pode arrastar nomes de variáveis do dicionário ou do editor de comandos para estas listas. Também pode mover variáveis de uma lista para outra arrastando-as. </translation>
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
        <source>Tables</source>
        <translation>Tabelas</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
</context>
<context>
    <name>CountTab</name>
    <message>
        <source>Entity to be Counted</source>
        <translation>Entidade a contar</translation>
    </message>
    <message>
        <source>Choose the entity to be Counted</source>
        <translation>Escolha a entidade a contar</translation>
    </message>
    <message>
        <source>This is the entity that will have its elements counted, and the result will be stored in the defined variable. This entity has to be at a lower level of the defined variable. For example, if you want to count persons in the counties, COUNTY is the entity of the defined variable and PERSON is the entity to be counted.</source>
        <translation>Esta é a entidade cujos elementos serão contados; o resultado será armazenado na variável definida. Esta entidade deve estar em um nível inferior ao da variável definida. Por exemplo, se quiser contar as pessoas dos municípios, COUNTY é a entidade da variável definida e PERSON é a entidade a contar.</translation>
    </message>
</context>
<context>
    <name>DataFileBox</name>
    <message>
        <source>Is found on disk</source>
        <translation>Está no disco</translation>
    </message>
    <message>
        <source>Input data file for the loading process</source>
        <translation>Arquivo de dados de entrada da carga</translation>
    </message>
</context>
<context>
    <name>DefineAssistantWindow</name>
    <message>
        <source>DEFINE Assistant_</source>
        <translation>Assistente DEFINE_</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Define ranges</source>
        <translation>Definir intervalos</translation>
    </message>
    <message>
        <source>Save Panel</source>
        <translation>Painel de gravação</translation>
    </message>
    <message>
        <source>Show the save panel</source>
        <translation>Mostrar o painel de gravação</translation>
    </message>
    <message>
        <source>Define filter</source>
        <translation>Definir filtro</translation>
    </message>
    <message>
        <source>Show the advanced panel</source>
        <translation>Mostrar o painel avançado</translation>
    </message>
    <message>
        <source>Show the documentation panel</source>
        <translation>Mostrar o painel de documentação</translation>
    </message>
    <message>
        <source>Variable must have a name</source>
        <translation>A variável deve ter um nome</translation>
    </message>
    <message>
        <source>Invalid Entity</source>
        <translation>Entidade inválida</translation>
    </message>
    <message>
        <source>Entity to be processed in the [%1] panel is invalid</source>
        <translation>A entidade a processar no painel [%1] é inválida</translation>
    </message>
    <message>
        <source>No valid elements in the Range panel</source>
        <translation>Não há elementos válidos no painel de intervalos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numeração</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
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
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Recode</source>
        <translation>Recodificação</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>SWITCH</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Razão</translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation>Fração</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>A variable might have a range, that is, an interval (or intervals) of accepted values.
For example, the ranges 1-3 9-9 mean that the new defined variable will accept only the values 1,2,3 or 9.
Values outside the ranges will be assigned to a &apos;missing&apos; value.
The RANGE clause is optional, but a variable with no range cannot display its categories in a frequency, nor be used in the column of a two dimension table.
Use the Range buttom to enable (or disable) the Range tab and go there to define the RANGE clause.</source>
        <translation>Uma variável pode ter um intervalo (RANGE), isto é, um ou mais intervalos de valores aceitos.
Por exemplo, os intervalos 1-3 9-9 significam que a nova variável definida só aceitará os valores 1, 2, 3 ou 9.
Os valores fora dos intervalos receberão um valor &apos;ausente&apos;.
A cláusula RANGE é opcional, mas uma variável sem intervalo não pode mostrar suas categorias em uma frequência nem ser usada na coluna de uma tabela de duas dimensões.
Use o botão Intervalo para ativar (ou desativar) a aba Intervalo e vá até ela para definir a cláusula RANGE.</translation>
    </message>
    <message>
        <source>The new variable can be saved in the database, to be used later by other programs.
Variables with no SAVE clause are temporary, and they will be available only during the program execution.
Use the Save buttom to enable (or disable) the Save tab, to specify the saving parameters.
The SAVE clause is optional.</source>
        <translation>A nova variável pode ser gravada no banco de dados, para ser usada depois por outros programas.
As variáveis sem cláusula SAVE são temporárias e só estarão disponíveis durante a execução do programa.
Use o botão Salvar para ativar (ou desativar) a aba Salvar e indicar os parâmetros de gravação.
A cláusula SAVE é opcional.</translation>
    </message>
    <message>
        <source>The Filter button enables (or disables) the Filter tab, where you can write a filter expression.
For example, PERSON.AGE &gt;= 15, which will filter person records with 15 years old or more.
Only the cases (observations) that have values satisfying the filter expression will be used to create the new variable.
Values outside the filter will be assigned to a &apos;not applicable&apos; value.
The FILTER clause is optional.</source>
        <translation>O botão Filtro ativa (ou desativa) a aba Filtro, onde você pode escrever uma expressão de filtro.
Por exemplo, PERSON.AGE &gt;= 15, que filtra os registros das pessoas com 15 anos ou mais.
Somente os casos (observações) com valores que satisfazem a expressão de filtro serão usados para criar a nova variável.
Os valores fora do filtro receberão um valor &apos;não aplicável&apos;.
A cláusula FILTER é opcional.</translation>
    </message>
    <message>
        <source>The Advanced button enables (or disables) the Advanced tab.
This tab contains several optional clauses that can be established for the new variable, such as the &apos;not applicable&apos; value, the &apos;missing&apos; value, etc.</source>
        <translation>O botão Avançado ativa (ou desativa) a aba Avançado.
Esta aba contém várias cláusulas opcionais que podem ser definidas para a nova variável, como o valor &apos;não aplicável&apos;, o valor &apos;ausente&apos; etc.</translation>
    </message>
    <message>
        <source>The Documentation button enables (or disables) the Documentation tab.
This tab is used to define a label for the variable, and its categories, each with a category code and a category label.</source>
        <translation>O botão Documentação ativa (ou desativa) a aba Documentação.
Esta aba serve para definir um rótulo para a variável e para suas categorias, cada uma com um código e um rótulo de categoria.</translation>
    </message>
</context>
<context>
    <name>DefineCentralWidget</name>
    <message>
        <source>Entity</source>
        <translation>Entidade</translation>
    </message>
    <message>
        <source>Choose new variable entity</source>
        <translation>Escolha a entidade da nova variável</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>New variable name</source>
        <translation>Nome da nova variável</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Choose new variable type</source>
        <translation>Escolha o tipo da nova variável</translation>
    </message>
    <message>
        <source>As</source>
        <translation>Como</translation>
    </message>
    <message>
        <source>Define scheme</source>
        <translation>Esquema de definição</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>The AS determines how the variable will be derived. This choice is the most important part of a DEFINE. There are several methods to create a variable, the most common ones are the RECODE, the COUNT, the EXPRESSION and the SWITCH.</source>
        <translation>O AS determina como a variável será derivada. Esta escolha é a parte mais importante de um DEFINE. Há vários métodos para criar uma variável; os mais comuns são RECODE, COUNT, EXPRESSION e SWITCH.</translation>
    </message>
    <message>
        <source>EXPRESSION - calculate an expression and assign its value to the new variable, for example, divide the number of persons in the household by the number of rooms.</source>
        <translation>EXPRESSION - calcula uma expressão e atribui seu valor à nova variável, por exemplo, dividir o número de pessoas do domicílio pelo número de cômodos.</translation>
    </message>
    <message>
        <source>COUNT - count elements from a lower entity, for example, couting persons at the district level.</source>
        <translation>COUNT - conta os elementos de uma entidade inferior, por exemplo, contar as pessoas no nível do distrito.</translation>
    </message>
    <message>
        <source>SUM - sum the values of a variable from a lower entity, for example, the total income for all persons in the household.</source>
        <translation>SUM - soma os valores de uma variável de uma entidade inferior, por exemplo, a renda total de todas as pessoas do domicílio.</translation>
    </message>
    <message>
        <source>RECODE - group values from the source variable, for example, define an age group.</source>
        <translation>RECODE - agrupa os valores da variável de origem, por exemplo, definir um grupo de idade.</translation>
    </message>
    <message>
        <source>SWITCH - when there is a need to use more than one source variable, for example, define number of years of study based on last education level and grade.</source>
        <translation>SWITCH - quando é preciso usar mais de uma variável de origem, por exemplo, definir o número de anos de estudo com base no último nível de ensino e na série.</translation>
    </message>
    <message>
        <source>NUMBER - numerate the elements of a lower entity, such as to give a sequential number to the persons in a household, or number the households in the county.</source>
        <translation>NUMBER - numera os elementos de uma entidade inferior, por exemplo, dar um número sequencial às pessoas de um domicílio ou numerar os domicílios do município.</translation>
    </message>
    <message>
        <source>MINIMUM - calculate the minimum value of a variable and store it in a higher entity, such as the minimum age of the persons in each household.</source>
        <translation>MINIMUM - calcula o valor mínimo de uma variável e o armazena em uma entidade superior, por exemplo, a idade mínima das pessoas de cada domicílio.</translation>
    </message>
    <message>
        <source>MAXIMUM - same as MINIMUM, but calculates the maximum instead.</source>
        <translation>MAXIMUM - igual a MINIMUM, mas calcula o máximo.</translation>
    </message>
    <message>
        <source>AVERAGE - calculate the average of a variable and store it in a higher entity, such as the average income of the persons in each county.</source>
        <translation>AVERAGE - calcula a média de uma variável e a armazena em uma entidade superior, por exemplo, a renda média das pessoas de cada município.</translation>
    </message>
    <message>
        <source>MEDIAN - same as AVERAGE, but calculates the median instead.</source>
        <translation>MEDIAN - igual a AVERAGE, mas calcula a mediana.</translation>
    </message>
    <message>
        <source>SAMPLE - calculate a variable to be used as a sampling filter. The selection can be RANDOM (by chance) or SYSTEMATIC (one of every X cases).</source>
        <translation>SAMPLE - calcula uma variável a ser usada como filtro de amostragem. A seleção pode ser RANDOM (aleatória) ou SYSTEMATIC (um a cada X casos).</translation>
    </message>
    <message>
        <source>RATIO - calculate an indicator at a higher entity level, with the percentage of the cases satisfying specific ranges of a variable.</source>
        <translation>RATIO - calcula um indicador no nível de uma entidade superior, com o percentual dos casos que satisfazem intervalos específicos de uma variável.</translation>
    </message>
    <message>
        <source>FRACTION - calculate an indicator at a higher entity level, with the number of cases selected using the ranges of the numerator variable divided by the number of cases selected using the ranges of the denominator variable.</source>
        <translation>FRACTION - calcula um indicador no nível de uma entidade superior, com o número de casos selecionados pelos intervalos da variável do numerador dividido pelo número de casos selecionados pelos intervalos da variável do denominador.</translation>
    </message>
    <message>
        <source>INDICATOR - calculate an indicator at a higher entity level, with the number of cases selected using the numerator expression divided by the number of cases selected using the denominator expression.</source>
        <translation>INDICATOR - calcula um indicador no nível de uma entidade superior, com o número de casos selecionados pela expressão do numerador dividido pelo número de casos selecionados pela expressão do denominador.</translation>
    </message>
    <message>
        <source>When defining a new variable in the database, the very first thing you have to do is to decide to which entity this variable will belong to.Use the down arrow in the combobox to show all database entities, and then click the mouse on the name of the entity you want the new variable to be appended to.</source>
        <translation>Ao definir uma nova variável no banco de dados, a primeira coisa a fazer é decidir a qual entidade essa variável pertencerá. Use a seta para baixo da caixa de combinação para mostrar todas as entidades do banco de dados e clique no nome da entidade à qual deseja acrescentar a nova variável.</translation>
    </message>
    <message>
        <source>Variables have to have a TYPE, which defines their behaviour.By default, variables are INTEGER (numeric), but you can change it using the down arrow at the right side of the combobox.REAL variables are also numeric, and they are needed to store a value with a decimal point. STRING variables are used to store alphanumeric values. BOOL variables are used when only the logical values TRUE or FALSE can be assigned to them. </source>
        <translation>As variáveis devem ter um tipo (TYPE), que define seu comportamento. Por padrão, as variáveis são INTEGER (numéricas), mas você pode mudar isso com a seta para baixo à direita da caixa de combinação. As variáveis REAL também são numéricas e são necessárias para armazenar valores com casas decimais. As variáveis STRING servem para armazenar valores alfanuméricos. As variáveis BOOL são usadas quando só podem receber os valores lógicos TRUE ou FALSE. </translation>
    </message>
    <message>
        <source>Every variable has to have a name, which will be its identifier throughout the program.The name is composed of alphanumeric characters (numbers and lower or upper case letters), it has to start with a letter, and cannot hve intervening blanks.The name should be unique in the entity, that is, no other variable can have the same name (or alias).The name cannot be a system reserved word. </source>
        <translation>Toda variável deve ter um nome, que será seu identificador em todo o programa. O nome é formado por caracteres alfanuméricos (números e letras minúsculas ou maiúsculas), deve começar com uma letra e não pode ter espaços. O nome deve ser único na entidade, isto é, nenhuma outra variável pode ter o mesmo nome (ou alias). O nome não pode ser uma palavra reservada do sistema. </translation>
    </message>
</context>
<context>
    <name>DenominatorTab</name>
    <message>
        <source>Variable to be recoded for the DENOMINATOR part of the FRACTION</source>
        <translation>Variável a recodificar para a parte DENOMINATOR da FRACTION</translation>
    </message>
    <message>
        <source>denominator</source>
        <translation>denominador</translation>
    </message>
</context>
<context>
    <name>DictionaryController</name>
    <message>
        <source>Dictionary has been modified. Save modifications?</source>
        <translation>O dicionário foi modificado. Salvar as modificações?</translation>
    </message>
    <message>
        <source>Please, close all the windows from the application work area before exiting from the project</source>
        <translation>Por favor, feche todas as janelas da área de trabalho da aplicação antes de sair do projeto</translation>
    </message>
    <message>
        <source>Save Dictionary</source>
        <translation>Salvar dicionário</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Dicionário inválido</translation>
    </message>
    <message>
        <source>The database %1 could not be opened: %2</source>
        <translation>Não foi possível abrir o banco de dados %1: %2</translation>
    </message>
</context>
<context>
    <name>DictionaryToolBar</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Database Info</source>
        <translation>Informações do banco de dados</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Abrir dicionário</translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Erro %s ao enviar o evento</translation>
    </message>
    <message>
        <source>VorX Dictionary (*.vxdb);;Vor7 Dictionary (*.dicx)</source>
        <translation>Dicionário VorX (*.vxdb);;Dicionário Vor7 (*.dicx)</translation>
    </message>
</context>
<context>
    <name>DictionaryTreeModel</name>
    <message>
        <source>Entity</source>
        <translation>Entidade</translation>
    </message>
</context>
<context>
    <name>DictionaryUtil</name>
    <message>
        <source>Save file</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Files (*.dicx)</source>
        <translation>Arquivos (*.dicx)</translation>
    </message>
    <message>
        <source>Files (*.vxdb)</source>
        <translation>Arquivos (*.vxdb)</translation>
    </message>
    <message>
        <source>Only a dictionary opened from a .dicx file can be saved as .dicx.</source>
        <translation>Somente um dicionário aberto de um arquivo .dicx pode ser salvo como .dicx.</translation>
    </message>
    <message>
        <source>The dictionary file [%1] cannot be read.</source>
        <translation>Não é possível ler o arquivo de dicionário [%1].</translation>
    </message>
</context>
<context>
    <name>DocumentationProTab</name>
    <message>
        <source>documentation file</source>
        <translation>arquivo de documentação</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
</context>
<context>
    <name>DocumentationTab</name>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Delete the selected element from the list</source>
        <translation>Excluir da lista o elemento selecionado</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Limpar todos os elementos da lista</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>O texto [ %1 ] não pode ser escrito no comando</translation>
    </message>
    <message>
        <source>Variable description (free style)</source>
        <translation>Descrição da variável (texto livre)</translation>
    </message>
    <message>
        <source>The Variable Label field is used to define a title or an explanation for the variable contents.
It is optional, and a free text field, any combination of characters can be used.</source>
        <translation>O campo Rótulo da variável serve para definir um título ou uma explicação do conteúdo da variável.
É um campo opcional, de texto livre; qualquer combinação de caracteres pode ser usada.</translation>
    </message>
    <message>
        <source>Categoric variables can have codes and labels to define its categories.
The codes (first column) are the values the variable can take, and the labels (second column) are explanations (free text) for the code value.
Each line in the grid is a VALUELABEL element. You can add new elements, remove elements or clear the entire grid.</source>
        <translation>As variáveis categóricas podem ter códigos e rótulos que definem suas categorias.
Os códigos (primeira coluna) são os valores que a variável pode assumir, e os rótulos (segunda coluna) são explicações (texto livre) do valor do código.
Cada linha da grade é um elemento VALUELABEL. Você pode adicionar novos elementos, remover elementos ou limpar a grade inteira.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Found %1 coincidences</source>
        <translation>%1 ocorrências encontradas</translation>
    </message>
    <message>
        <source>Feature %1 under construction</source>
        <translation>Funcionalidade %1 em construção</translation>
    </message>
</context>
<context>
    <name>EditorContextMenu</name>
    <message>
        <source>Assist</source>
        <translation>Assistentes</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Assistentes passo a passo</translation>
    </message>
    <message>
        <source>Edit Style</source>
        <translation>Editar estilo</translation>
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
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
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
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Toggle Comment</source>
        <translation>Comentar/descomentar</translation>
    </message>
    <message>
        <source>Compile block</source>
        <translation>Compilar o bloco</translation>
    </message>
    <message>
        <source>Run block</source>
        <translation>Executar o bloco</translation>
    </message>
    <message>
        <source>EXECUTE BlowUp</source>
        <translation>Expandir o EXECUTE</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Syntax clue</source>
        <translation>Ajuda de sintaxe</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Show Gutter</source>
        <translation>Mostrar margem</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Configuração atual</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Show left margin</source>
        <translation>Mostrar a margem esquerda</translation>
    </message>
    <message>
        <source>Show Line Numbers</source>
        <translation>Mostrar os números de linha</translation>
    </message>
    <message>
        <source>Show line numbers in the left margin</source>
        <translation>Mostrar os números de linha na margem esquerda</translation>
    </message>
    <message>
        <source>Color Scheme</source>
        <translation>Esquema de cores</translation>
    </message>
    <message>
        <source>Table Indent Spaces</source>
        <translation>Espaços de tabulação</translation>
    </message>
    <message>
        <source>Number of spaces to replace the tab</source>
        <translation>Número de espaços que substituem a tabulação</translation>
    </message>
    <message>
        <source>Dafault</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Restore the default values</source>
        <translation>Restaurar os valores padrão</translation>
    </message>
    <message>
        <source>Sample Font</source>
        <translation>Fonte de exemplo</translation>
    </message>
    <message>
        <source>Click to change the font name and size</source>
        <translation>Clique para mudar o nome e o tamanho da fonte</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
</context>
<context>
    <name>EntityPropertiesFrm</name>
    <message>
        <source>Properties of </source>
        <translation>Propriedades de </translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Is Selectable</source>
        <translation>É selecionável</translation>
    </message>
    <message>
        <source>Code Variable</source>
        <translation>Variável de código</translation>
    </message>
    <message>
        <source>Geo Code Size</source>
        <translation>Tamanho do código geográfico</translation>
    </message>
    <message>
        <source>Label Variable</source>
        <translation>Variável de rótulo</translation>
    </message>
    <message>
        <source>Weight Variable</source>
        <translation>Variável de ponderação</translation>
    </message>
    <message>
        <source>Is Virtual</source>
        <translation>É virtual</translation>
    </message>
    <message>
        <source>Total Count</source>
        <translation>Contagem total</translation>
    </message>
    <message>
        <source>Pointer File</source>
        <translation>Arquivo de ponteiros</translation>
    </message>
    <message>
        <source>Found on Disk</source>
        <translation>Encontrado no disco</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>SensitiveEntity</source>
        <translation>Entidade sensível</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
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
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Entity definition has been modified. Save changes?</source>
        <translation>A definição da entidade foi modificada. Salvar as alterações?</translation>
    </message>
</context>
<context>
    <name>ExecuteAssistantWindow</name>
    <message>
        <source>EXECUTE Assistant_</source>
        <translation>Assistente EXECUTE_</translation>
    </message>
    <message>
        <source>Program name is empty</source>
        <translation>O nome do programa está vazio</translation>
    </message>
    <message>
        <source>Program file does not exist</source>
        <translation>O arquivo de programa não existe</translation>
    </message>
</context>
<context>
    <name>ExecuteCentralWidget</name>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Choose a program file</source>
        <translation>Escolha um arquivo de programa</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Remove the highlighted element from the list</source>
        <translation>Remover da lista o elemento destacado</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Limpar todos os elementos da lista</translation>
    </message>
    <message>
        <source>Enter here the entities and codes for the selection</source>
        <translation>Informe aqui as entidades e os códigos da seleção</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Program file does not exist</source>
        <translation>O arquivo de programa não existe</translation>
    </message>
    <message>
        <source>VorX Command Set (*.spc)</source>
        <translation>Conjunto de comandos VorX (*.spc)</translation>
    </message>
    <message>
        <source>The EXECUTE command is used to call another program and execute it, optionally passing parameters to the called program.There is no limit for the number of EXECUTE commands in a program.Generally it is used when there is a need to execute several programs in sequence, for example, producing a set of tabulations for a survey.</source>
        <translation>O comando EXECUTE serve para chamar outro programa e executá-lo, opcionalmente passando parâmetros ao programa chamado. Não há limite para o número de comandos EXECUTE em um programa. Em geral, é usado quando é preciso executar vários programas em sequência, por exemplo, para produzir um conjunto de tabulações de uma pesquisa.</translation>
    </message>
    <message>
        <source>The parameters being passed to the called program are composed of a Name and a Value.The parameter Name is an identifier (an alphanumeric string of any size starting with a letter, no intervening blanks).The parameter Name has to exist in the called program, exactly as it is spelled in the EXECUTE command, written as ${NAME}, in order for VORTAB to recognize them as parameters.For example, the AREA parameter in the EXECUTE command has to have a ${AREA} counterpart in the program being called.The parameter Value can be anything, generally a number or a text.At execution time, VORTAB will bring the called program and will substitute all the parameters by their respective values, and then it will execute the program.There is no limit for the number of parameters to be passed to the called program. </source>
        <translation>Os parâmetros passados ao programa chamado são formados por um nome e um valor. O nome do parâmetro é um identificador (uma sequência alfanumérica de qualquer tamanho que começa com uma letra, sem espaços). O nome do parâmetro deve existir no programa chamado, escrito exatamente como no comando EXECUTE, na forma ${NAME}, para que o VORTAB o reconheça como parâmetro. Por exemplo, o parâmetro AREA do comando EXECUTE deve ter um correspondente ${AREA} no programa chamado. O valor do parâmetro pode ser qualquer coisa, em geral um número ou um texto. Na execução, o VORTAB carrega o programa chamado, substitui todos os parâmetros pelos respectivos valores e então executa o programa. Não há limite para o número de parâmetros passados ao programa chamado. </translation>
    </message>
</context>
<context>
    <name>ExecuteCommandText</name>
    <message>
        <source>There is a syntaxis error in the command. Please verify the execute command structur</source>
        <translation>Há um erro de sintaxe no comando. Por favor, verifique a estrutura do comando EXECUTE</translation>
    </message>
    <message>
        <source>There is a syntaxis error in the param [%1]. Please verify the param structur.</source>
        <translation>Há um erro de sintaxe no parâmetro [%1]. Por favor, verifique a estrutura do parâmetro.</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>O texto [ %1 ] não pode ser escrito no comando</translation>
    </message>
</context>
<context>
    <name>ExecuteProgramSPC</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Compiling...</source>
        <translation>Compilando...</translation>
    </message>
    <message>
        <source>Execution Canceled</source>
        <translation>Execução cancelada</translation>
    </message>
    <message>
        <source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source>
        <translation>Por favor, &lt;b&gt;abra&lt;/b&gt; um arquivo de programa ou &lt;b&gt;escreva&lt;/b&gt; um comando </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
</context>
<context>
    <name>ExistingFileButtonMenu</name>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Import V+TB Map Composition</source>
        <translation>Importar composição de mapa V+TB</translation>
    </message>
    <message>
        <source>Map Composition</source>
        <translation>Composição de mapa</translation>
    </message>
    <message>
        <source>Table Style</source>
        <translation>Estilo de tabela</translation>
    </message>
    <message>
        <source>Graph Style</source>
        <translation>Estilo de gráfico</translation>
    </message>
    <message>
        <source>Open table style</source>
        <translation>Abrir um estilo de tabela</translation>
    </message>
    <message>
        <source>Open graph style</source>
        <translation>Abrir um estilo de gráfico</translation>
    </message>
</context>
<context>
    <name>ExpressionTab</name>
    <message>
        <source>Build a filter expression</source>
        <translation>Construir uma expressão de filtro</translation>
    </message>
    <message>
        <source>Delete the filter condition</source>
        <translation>Excluir a condição de filtro</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>You can write an expression typing it directly in the field, or using the dictionary and the Command Editor to drag and drop variable names.Or you can call the Expression Builder to help you, by clicking in its button at the top of the expression.Or do a combination of both techniques, first writing some code and then calling the Builder, or the other way around, calling the Builder with a blank expression, and later finishing up the expression yourself.</source>
        <translation>Você pode escrever uma expressão digitando-a diretamente no campo ou usando o dicionário e o editor de comandos para arrastar e soltar nomes de variáveis. Também pode chamar o construtor de expressões para ajudá-lo, clicando no botão dele acima da expressão. Ou ainda combinar as duas técnicas: primeiro escrever parte do código e depois chamar o construtor, ou o contrário, chamar o construtor com uma expressão vazia e depois terminar a expressão você mesmo.</translation>
    </message>
    <message>
        <source>The Expression Builder can help you in writing any expression.It will call the expression builder form, where you will be able to write an expression using mainly the mouse point and click. </source>
        <translation>O construtor de expressões pode ajudá-lo a escrever qualquer expressão. Ele abre a janela do construtor de expressões, onde você pode escrever uma expressão usando principalmente o mouse, apontando e clicando. </translation>
    </message>
</context>
<context>
    <name>FeatureTable</name>
    <message>
        <source>Total Records: </source>
        <translation>Total de registros: </translation>
    </message>
    <message>
        <source>Fields: </source>
        <translation>Campos: </translation>
    </message>
</context>
<context>
    <name>FilePageActions</name>
    <message>
        <source>Open Program </source>
        <translation>Abrir programa </translation>
    </message>
    <message>
        <source>VorX Command Set (*.spc)</source>
        <translation>Conjunto de comandos VorX (*.spc)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>Arquivos de seleção VorX (*.json)</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Localizar arquivos de seleção</translation>
    </message>
    <message>
        <source>VorX Map Files (*.json)</source>
        <translation>Arquivos de mapa VorX (*.json)</translation>
    </message>
    <message>
        <source>Table Styles</source>
        <translation>Estilos de tabela</translation>
    </message>
    <message>
        <source>Graph Styles</source>
        <translation>Estilos de gráfico</translation>
    </message>
</context>
<context>
    <name>FileToolBar</name>
    <message>
        <source>The selected file does not contain the typefile: %1</source>
        <translation>O arquivo selecionado não contém o tipo de arquivo: %1</translation>
    </message>
    <message>
        <source>The selected file %1 is not found.</source>
        <translation>O arquivo selecionado %1 não foi encontrado.</translation>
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
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Selections</source>
        <translation>Seleções</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Table Styles</source>
        <translation>Estilos de tabela</translation>
    </message>
    <message>
        <source>Graph Styles</source>
        <translation>Estilos de gráfico</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
</context>
<context>
    <name>FilterTab</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Write the filter expression or use the button to build one</source>
        <translation>Escreva a expressão de filtro ou use o botão para construí-la</translation>
    </message>
    <message>
        <source>Choose one of the available filters in the list</source>
        <translation>Escolha um dos filtros disponíveis na lista</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Build a filter expression</source>
        <translation>Construir uma expressão de filtro</translation>
    </message>
    <message>
        <source>Delete the filter condition</source>
        <translation>Excluir a condição de filtro</translation>
    </message>
    <message>
        <source>You can write a filter expression typing it directly in the field, using the dictionary and the command editor to drag and drop variable names.
Or you can call the Expression Builder to help you, by clicking in its button at the top of the expression.
You can also use one of the pre-defined filter expressions by choosing them from the combobox below. </source>
        <translation>Você pode escrever uma expressão de filtro digitando-a diretamente no campo, usando o dicionário e o editor de comandos para arrastar e soltar nomes de variáveis.
Também pode chamar o construtor de expressões para ajudá-lo, clicando no botão dele acima da expressão.
Pode ainda usar uma das expressões de filtro predefinidas, escolhendo-a na caixa de combinação abaixo. </translation>
    </message>
</context>
<context>
    <name>FiltersTab</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>filtro</translation>
    </message>
    <message>
        <source>Label (free text) and expression of filters to be associated with the project</source>
        <translation>Rótulo (texto livre) e expressão dos filtros a associar ao projeto</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>Use Default Filter</source>
        <translation>Usar o filtro padrão</translation>
    </message>
    <message>
        <source>Use the default Filter when calling a new program or the Easies</source>
        <translation>Usar o filtro padrão ao chamar um novo programa ou os indicadores fáceis</translation>
    </message>
    <message>
        <source>Default Filter</source>
        <translation>Filtro padrão</translation>
    </message>
    <message>
        <source>Filter to be used in a new program or in the Easies</source>
        <translation>Filtro a usar em um novo programa ou nos indicadores fáceis</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find what:    </source>
        <translation>Localizar:    </translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Substituir por:</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Localizar a próxima</translation>
    </message>
    <message>
        <source>Find all</source>
        <translation>Localizar todas</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Substituir todas</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palavras inteiras</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Localizar e substituir</translation>
    </message>
    <message>
        <source>Empty Field</source>
        <translation>Campo vazio</translation>
    </message>
    <message>
        <source>Please enter a query.</source>
        <translation>Por favor, digite o texto a procurar.</translation>
    </message>
</context>
<context>
    <name>FractionTab</name>
    <message>
        <source>Numerator</source>
        <translation>Numerador</translation>
    </message>
    <message>
        <source>Denominator</source>
        <translation>Denominador</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>FRACTION-NUMERATOR</source>
        <translation>FRACTION-NUMERATOR</translation>
    </message>
    <message>
        <source>FRACTION-DENOMINATOR</source>
        <translation>FRACTION-DENOMINATOR</translation>
    </message>
</context>
<context>
    <name>FunctionsButtonMenu</name>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Project Identification</source>
        <translation>Identificação do projeto</translation>
    </message>
    <message>
        <source>Project Location</source>
        <translation>Local do projeto</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Criado em:</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Rótulo:</translation>
    </message>
    <message>
        <source>Updated:</source>
        <translation>Atualizado em:</translation>
    </message>
    <message>
        <source>Project name, no intervening blanks or special characters</source>
        <translation>Nome do projeto, sem espaços nem caracteres especiais</translation>
    </message>
    <message>
        <source>Author&apos;s name, free text</source>
        <translation>Nome do autor, texto livre</translation>
    </message>
    <message>
        <source>Date when the project was created</source>
        <translation>Data de criação do projeto</translation>
    </message>
    <message>
        <source>Project label, free text</source>
        <translation>Rótulo do projeto, texto livre</translation>
    </message>
    <message>
        <source>The last date when the project was updated</source>
        <translation>Data da última atualização do projeto</translation>
    </message>
    <message>
        <source>Working Directory:</source>
        <translation>Diretório de trabalho:</translation>
    </message>
    <message>
        <source>Directory where the temporary files used by the system will be stored, type it or use the locate button at the right</source>
        <translation>Diretório onde ficam os arquivos temporários usados pelo sistema; digite-o ou use o botão de localizar à direita</translation>
    </message>
    <message>
        <source>Results Directory:</source>
        <translation>Diretório de resultados:</translation>
    </message>
    <message>
        <source>Default directory for all the system outputs, type it or use the locate button at the right</source>
        <translation>Diretório padrão de todas as saídas do sistema; digite-o ou use o botão de localizar à direita</translation>
    </message>
    <message>
        <source>Locate the Project Working Directory</source>
        <translation>Localizar o diretório de trabalho do projeto</translation>
    </message>
    <message>
        <source>Locate the Project Result Directory</source>
        <translation>Localizar o diretório de resultados do projeto</translation>
    </message>
    <message>
        <source>Dictionary Location:</source>
        <translation>Local do dicionário:</translation>
    </message>
    <message>
        <source>VorX dictionary fullname attached to the project, type it or use the locate button at the right</source>
        <translation>Nome completo do dicionário VorX associado ao projeto; digite-o ou use o botão de localizar à direita</translation>
    </message>
    <message>
        <source>Locate the Project Dictionary Directory</source>
        <translation>Localizar o diretório do dicionário do projeto</translation>
    </message>
    <message>
        <source>Dictionary Label:</source>
        <translation>Rótulo do dicionário:</translation>
    </message>
    <message>
        <source>Label of the VorX Dictionary attached to the project, free text</source>
        <translation>Rótulo do dicionário VorX associado ao projeto, texto livre</translation>
    </message>
    <message>
        <source>Get Working Directory</source>
        <translation>Obter o diretório de trabalho</translation>
    </message>
    <message>
        <source>Select Dictionary</source>
        <translation>Selecionar o dicionário</translation>
    </message>
    <message>
        <source>Working directory does not exist</source>
        <translation>O diretório de trabalho não existe</translation>
    </message>
    <message>
        <source>Results directory does not exist</source>
        <translation>O diretório de resultados não existe</translation>
    </message>
    <message>
        <source>Dictionary file does not exist</source>
        <translation>O arquivo de dicionário não existe</translation>
    </message>
    <message>
        <source>Project name cannot be empty</source>
        <translation>O nome do projeto não pode estar vazio</translation>
    </message>
    <message>
        <source>Dictionary filename must be informed</source>
        <translation>O nome do arquivo de dicionário deve ser informado</translation>
    </message>
    <message>
        <source>Dictionary file is an empty file</source>
        <translation>O arquivo de dicionário está vazio</translation>
    </message>
    <message>
        <source>Working directory cannot be empty for standard project</source>
        <translation>O diretório de trabalho não pode estar vazio em um projeto padrão</translation>
    </message>
</context>
<context>
    <name>GotoDialog</name>
    <message>
        <source>Line: </source>
        <translation>Linha: </translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Must enter a line number.</source>
        <translation>É preciso informar um número de linha.</translation>
    </message>
</context>
<context>
    <name>GraphStyleTab</name>
    <message>
        <source>graph style file</source>
        <translation>arquivo de estilo de gráfico</translation>
    </message>
    <message>
        <source>Use Default Graph Style</source>
        <translation>Usar o estilo de gráfico padrão</translation>
    </message>
    <message>
        <source>Use the graph style default when producing a graph</source>
        <translation>Usar o estilo de gráfico padrão ao produzir um gráfico</translation>
    </message>
    <message>
        <source>Graph Style Default</source>
        <translation>Estilo de gráfico padrão</translation>
    </message>
    <message>
        <source>Graph Style Files</source>
        <translation>Arquivos de estilo de gráfico</translation>
    </message>
</context>
<context>
    <name>GraphStylesButtonMenu</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>New graph style</source>
        <translation>Novo estilo de gráfico</translation>
    </message>
    <message>
        <source>Open graph style</source>
        <translation>Abrir um estilo de gráfico</translation>
    </message>
</context>
<context>
    <name>GraphicBuilder</name>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source> by </source>
        <translation> por </translation>
    </message>
    <message>
        <source># Cases</source>
        <translation>Nº de casos</translation>
    </message>
</context>
<context>
    <name>GraphicOptions</name>
    <message>
        <source>Choose a theme:</source>
        <translation>Escolha um tema:</translation>
    </message>
    <message>
        <source>Save Graphic</source>
        <translation>Salvar o gráfico</translation>
    </message>
    <message>
        <source>Print Graphic</source>
        <translation>Imprimir o gráfico</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Images (*.png)</source>
        <translation>Imagens (*.png)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Blue Cerulean</source>
        <translation>Azul-celeste</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Brown Sand</source>
        <translation>Areia</translation>
    </message>
    <message>
        <source>Blue NCS</source>
        <translation>Azul NCS</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Blue Icy</source>
        <translation>Azul gelo</translation>
    </message>
    <message>
        <source>Qt</source>
        <translation>Qt</translation>
    </message>
</context>
<context>
    <name>GraphicsDirector</name>
    <message>
        <source>Nothing to draw: no numeric values to chart</source>
        <translation>Nada a desenhar: não há valores numéricos para o gráfico</translation>
    </message>
</context>
<context>
    <name>GraphsPage</name>
    <message>
        <source>Show Automatic</source>
        <translation>Mostrar automaticamente</translation>
    </message>
    <message>
        <source>Dimensions and Styles</source>
        <translation>Dimensões e estilos</translation>
    </message>
    <message>
        <source>Show the graphs automatically as the table is</source>
        <translation>Mostrar os gráficos automaticamente com a tabela</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Graphs in two dimension style</source>
        <translation>Gráficos em duas dimensões</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Graphs in three dimension style</source>
        <translation>Gráficos em três dimensões</translation>
    </message>
    <message>
        <source>Pointer Style</source>
        <translation>Estilo do marcador</translation>
    </message>
    <message>
        <source>Pointer style default for lines</source>
        <translation>Estilo padrão do marcador das linhas</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>Down Triangle</source>
        <translation>Triângulo invertido</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Diagonal Cross</source>
        <translation>Cruz diagonal</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>Bar Style</source>
        <translation>Estilo de barra</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirâmide</translation>
    </message>
    <message>
        <source>Inverted Pyramid</source>
        <translation>Pirâmide invertida</translation>
    </message>
    <message>
        <source>Cilinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>MultiBar Style</source>
        <translation>Estilo de barras múltiplas</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Empilhadas</translation>
    </message>
    <message>
        <source>Stacked 100</source>
        <translation>Empilhadas a 100</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>Configuração de cores</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Unique Colors</source>
        <translation>Cores únicas</translation>
    </message>
    <message>
        <source>Color Ramp</source>
        <translation>Rampa de cores</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Linha simples</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Outer Background</source>
        <translation>Fundo externo</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Configuração de gráficos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Default Graph Types</source>
        <translation>Tipos de gráfico padrão</translation>
    </message>
    <message>
        <source>Graph default type</source>
        <translation>Tipo de gráfico padrão</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Pizza</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>Horizontal Bar</source>
        <translation>Barras horizontais</translation>
    </message>
    <message>
        <source>Multi Bar</source>
        <translation>Barras múltiplas</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Age Pyramid</source>
        <translation>Pirâmide etária</translation>
    </message>
    <message>
        <source>Percentage size to separate the greatest element of a Pie chart </source>
        <translation>Percentual de separação da maior fatia de um gráfico de pizza </translation>
    </message>
    <message>
        <source>Used to emphasize the biggest slice of the pie chart</source>
        <translation>Serve para destacar a maior fatia do gráfico de pizza</translation>
    </message>
    <message>
        <source>Maximum number of points to select unique colors by default</source>
        <translation>Número máximo de pontos para usar cores únicas por padrão</translation>
    </message>
    <message>
        <source>By default, a graph will be colored using a ramp if the number of points exceeds this limit</source>
        <translation>Por padrão, um gráfico é colorido com uma rampa se o número de pontos passar deste limite</translation>
    </message>
    <message>
        <source>Maximum number of points not to use the angles for the axis labels</source>
        <translation>Número máximo de pontos sem inclinar os rótulos dos eixos</translation>
    </message>
    <message>
        <source>Numbers of points that define the usage of the axis writing using angles</source>
        <translation>Número de pontos a partir do qual os rótulos dos eixos são inclinados</translation>
    </message>
    <message>
        <source>Width percentage separating bars </source>
        <translation>Percentual de largura entre as barras </translation>
    </message>
    <message>
        <source>Used to separate the bars</source>
        <translation>Serve para separar as barras</translation>
    </message>
</context>
<context>
    <name>HelpToolBar</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>VorXProcess version: %1</source>
        <translation>Versão do VorXProcess: %1</translation>
    </message>
</context>
<context>
    <name>IndicatorTab</name>
    <message>
        <source>Numerator</source>
        <translation>Numerador</translation>
    </message>
    <message>
        <source>Denominator</source>
        <translation>Denominador</translation>
    </message>
    <message>
        <source>Filter to select cases for the numerator</source>
        <translation>Filtro para selecionar os casos do numerador</translation>
    </message>
    <message>
        <source>Filter to select cases for the denominator</source>
        <translation>Filtro para selecionar os casos do denominador</translation>
    </message>
    <message>
        <source>Expression in the [ %1 ] has to be informed.</source>
        <translation>A expressão de [ %1 ] deve ser informada.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Build a filter expression</source>
        <translation>Construir uma expressão de filtro</translation>
    </message>
    <message>
        <source>Delete the filter condition</source>
        <translation>Excluir a condição de filtro</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nome de variável inválido [ %1 ]</translation>
    </message>
    <message>
        <source>It is expected a variable from entities under [ %1 ]</source>
        <translation>Espera-se uma variável das entidades abaixo de [ %1 ]</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>Não é possível usar variáveis do tipo String</translation>
    </message>
    <message>
        <source>To define a new variable as an INDICATOR indicator you need to build the expression that will be used as a filter for the %1.You can write an expression typing it directly in the field, or using the dictionary and the Command Editor to drag and drop variable names.Or you can call the Expression Builder to help you, by clicking in its button at the top of the expression.Or do a combination of both techniques, first writing some code and then calling the Builder, or the other way around, calling the Builder with a blank expression, and later finishing up the expression.</source>
        <translation>Para definir uma nova variável como indicador INDICATOR, é preciso construir a expressão que será usada como filtro do %1. Você pode escrever uma expressão digitando-a diretamente no campo ou usando o dicionário e o editor de comandos para arrastar e soltar nomes de variáveis. Também pode chamar o construtor de expressões para ajudá-lo, clicando no botão dele acima da expressão. Ou ainda combinar as duas técnicas: primeiro escrever parte do código e depois chamar o construtor, ou o contrário, chamar o construtor com uma expressão vazia e depois terminar a expressão.</translation>
    </message>
    <message>
        <source>numerator</source>
        <translation>numerador</translation>
    </message>
    <message>
        <source>denominator</source>
        <translation>denominador</translation>
    </message>
    <message>
        <source>The Expression Builder can help you in writing any expression.It will call the expression builder form, where you will be able to write an expression using mainly the mouse point and click.</source>
        <translation>O construtor de expressões pode ajudá-lo a escrever qualquer expressão. Ele abre a janela do construtor de expressões, onde você pode escrever uma expressão usando principalmente o mouse, apontando e clicando.</translation>
    </message>
</context>
<context>
    <name>InfoProperties</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Entity Properties</source>
        <translation>Propriedades da entidade</translation>
    </message>
    <message>
        <source>Code Variable: </source>
        <translation>Variável de código: </translation>
    </message>
    <message>
        <source>Entity cannot be selected</source>
        <translation>A entidade não pode ser selecionada</translation>
    </message>
    <message>
        <source>Label Variable: </source>
        <translation>Variável de rótulo: </translation>
    </message>
    <message>
        <source>Entity has not Label Variable</source>
        <translation>A entidade não tem variável de rótulo</translation>
    </message>
    <message>
        <source>Automatic weight variable [</source>
        <translation>Variável de ponderação automática [</translation>
    </message>
    <message>
        <source>No automatic weight</source>
        <translation>Sem ponderação automática</translation>
    </message>
    <message>
        <source>Virtual Entity - Mother is </source>
        <translation>Entidade virtual - a entidade mãe é </translation>
    </message>
    <message>
        <source>Number of Elements: </source>
        <translation>Número de elementos: </translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>NotApp</source>
        <translation>Não aplic.</translation>
    </message>
    <message>
        <source>Variable Properties</source>
        <translation>Propriedades da variável</translation>
    </message>
    <message>
        <source>Variable Categories</source>
        <translation>Categorias da variável</translation>
    </message>
    <message>
        <source>Selected Entity</source>
        <translation>Entidade selecionada</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidade</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Número de elementos</translation>
    </message>
    <message>
        <source>Expand Information</source>
        <translation>Informações expandidas</translation>
    </message>
    <message>
        <source>Properties Documentation</source>
        <translation>Documentação das propriedades</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
</context>
<context>
    <name>LayerCollection</name>
    <message>
        <source>    Records Hit: %1    Records Total: %2    Percentage Hit: %3%    Fields: %4</source>
        <translation>    Registros atingidos: %1    Total: %2    Atingido: %3%    Campos: %4</translation>
    </message>
</context>
<context>
    <name>LayerMapContextMenu</name>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Adicionar camada</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Remover camada</translation>
    </message>
    <message>
        <source>Extend map to full</source>
        <translation>Mostrar o mapa inteiro</translation>
    </message>
    <message>
        <source>Open Attribute Table</source>
        <translation>Abrir a tabela de atributos</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagem</translation>
    </message>
    <message>
        <source>Unselection</source>
        <translation>Desfazer a seleção</translation>
    </message>
    <message>
        <source>Vortab Config</source>
        <translation>Configuração do Vortab</translation>
    </message>
    <message>
        <source>Vortab Analysis</source>
        <translation>Análise do Vortab</translation>
    </message>
    <message>
        <source>Layer Properties</source>
        <translation>Propriedades da camada</translation>
    </message>
    <message>
        <source>Export to MapServer Definition</source>
        <translation>Exportar para definição do MapServer</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Propriedades do mapa</translation>
    </message>
</context>
<context>
    <name>ListViewContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Visualização rápida</translation>
    </message>
    <message>
        <source>Move variable Up in the list</source>
        <translation>Subir a variável na lista</translation>
    </message>
    <message>
        <source>Move variable Down in the list</source>
        <translation>Descer a variável na lista</translation>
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
        <source>Delete Variable</source>
        <translation>Excluir a variável</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> Home </source>
        <translation> Início </translation>
    </message>
    <message>
        <source> Project </source>
        <translation> Projeto </translation>
    </message>
    <message>
        <source>  Dictionary  </source>
        <translation>  Dicionário  </translation>
    </message>
    <message>
        <source> File </source>
        <translation> Arquivo </translation>
    </message>
    <message>
        <source>   Basic Statistics   </source>
        <translation>   Estatísticas básicas   </translation>
    </message>
    <message>
        <source>   Easy Indicators   </source>
        <translation>   Indicadores fáceis   </translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source> Window </source>
        <translation> Janela </translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Ajuda </translation>
    </message>
    <message>
        <source>The project file does not exists in the selected path</source>
        <translation>O arquivo de projeto não existe no caminho selecionado</translation>
    </message>
    <message>
        <source>The prjx project extension is supported in read-only mode, if you want to make changes you must save the project in the new JSON format.</source>
        <translation>A extensão de projeto prjx é suportada apenas em modo de leitura; se quiser fazer alterações deve salvar o projeto no novo formato JSON.</translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Erro %s ao enviar o evento</translation>
    </message>
    <message>
        <source>Save Dictionary</source>
        <translation>Salvar dicionário</translation>
    </message>
    <message>
        <source>Do you want to save the changes in the dictionary?</source>
        <translation>Deseja salvar as alterações do dicionário?</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Switch between tabs and windows</source>
        <translation>Alternar entre separadores e janelas</translation>
    </message>
    <message>
        <source>The project file %1 was refused: %2.</source>
        <translation>O arquivo de projeto %1 foi recusado: %2.</translation>
    </message>
    <message>
        <source>The file is not valid</source>
        <translation>O arquivo não é válido</translation>
    </message>
</context>
<context>
    <name>MapLayerProperties</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Shape name:</source>
        <translation>Nome do shapefile:</translation>
    </message>
    <message>
        <source>Projection:</source>
        <translation>Projeção:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Layer Extent</source>
        <translation>Extensão da camada</translation>
    </message>
    <message>
        <source>xMin:</source>
        <translation>xMín:</translation>
    </message>
    <message>
        <source>xMax:</source>
        <translation>xMáx:</translation>
    </message>
    <message>
        <source>yMin:</source>
        <translation>yMín:</translation>
    </message>
    <message>
        <source>yMax:</source>
        <translation>yMáx:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Label features using</source>
        <translation>Rotular as feições com</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Properties of the layer</source>
        <translation>Propriedades da camada</translation>
    </message>
    <message>
        <source>Under construction</source>
        <translation>Em construção</translation>
    </message>
    <message>
        <source>Feature under construction</source>
        <translation>Funcionalidade em construção</translation>
    </message>
</context>
<context>
    <name>MappingData</name>
    <message>
        <source>No data</source>
        <translation>Sem dados</translation>
    </message>
</context>
<context>
    <name>MapsTab</name>
    <message>
        <source>map</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>Map Directories</source>
        <translation>Diretórios de mapas</translation>
    </message>
</context>
<context>
    <name>MaximumTab</name>
    <message>
        <source>Expression to Calculate the Maximum</source>
        <translation>Expressão para calcular o máximo</translation>
    </message>
</context>
<context>
    <name>MedianTab</name>
    <message>
        <source>Expression to Calculate the Median</source>
        <translation>Expressão para calcular a mediana</translation>
    </message>
</context>
<context>
    <name>MetricReporter</name>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Words: </source>
        <translation>Palavras: </translation>
    </message>
    <message>
        <source>Chars: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Line: </source>
        <translation>Linha: </translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Coluna: </translation>
    </message>
</context>
<context>
    <name>MinimumTab</name>
    <message>
        <source>Expression to Calculate the Minimum</source>
        <translation>Expressão para calcular o mínimo</translation>
    </message>
</context>
<context>
    <name>MultiSelectComboBox</name>
    <message>
        <source>Search..</source>
        <translation>Pesquisar..</translation>
    </message>
</context>
<context>
    <name>NewFileButtonMenu</name>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Map Composition</source>
        <translation>Composição de mapa</translation>
    </message>
    <message>
        <source>Table Style</source>
        <translation>Estilo de tabela</translation>
    </message>
    <message>
        <source>Graph Style</source>
        <translation>Estilo de gráfico</translation>
    </message>
    <message>
        <source>New table style</source>
        <translation>Novo estilo de tabela</translation>
    </message>
    <message>
        <source>New graph style</source>
        <translation>Novo estilo de gráfico</translation>
    </message>
</context>
<context>
    <name>NewProjectButtonMenu</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistente</translation>
    </message>
</context>
<context>
    <name>NumberTab</name>
    <message>
        <source>Entity Starting Number</source>
        <translation>Entidade que reinicia a numeração</translation>
    </message>
    <message>
        <source>This is the entity that will be the basis of the numbering. For each element of this entity the numbering will be restarted at one.For every element of the defined entity the number will be increased by one, and the result will be stored in the defined variable.This entity has to be at a higher level of the defined variable. For example, if you want to number persons in a county, PERSON is the entity of the defined variable and COUNTY is the base entity.</source>
        <translation>Esta é a entidade que serve de base para a numeração. Para cada elemento desta entidade, a numeração recomeça em um. Para cada elemento da entidade definida, o número aumenta em um, e o resultado é armazenado na variável definida. Esta entidade deve estar em um nível superior ao da variável definida. Por exemplo, se quiser numerar as pessoas de um município, PERSON é a entidade da variável definida e COUNTY é a entidade base.</translation>
    </message>
</context>
<context>
    <name>NumeratorTab</name>
    <message>
        <source>Variable to be recoded for the NUMERATOR part of the FRACTION</source>
        <translation>Variável a recodificar para a parte NUMERATOR da FRACTION</translation>
    </message>
    <message>
        <source>numerator</source>
        <translation>numerador</translation>
    </message>
</context>
<context>
    <name>PresentationTab</name>
    <message>
        <source>Table Title</source>
        <translation>Título da tabela</translation>
    </message>
    <message>
        <source>Optional title to be shown in the output</source>
        <translation>Título opcional exibido na saída</translation>
    </message>
    <message>
        <source>Clear table title</source>
        <translation>Limpar o título da tabela</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimais</translation>
    </message>
    <message>
        <source>You can choose the number of decimals to be presented in the table.</source>
        <translation>Você pode escolher o número de decimais apresentados na tabela.</translation>
    </message>
    <message>
        <source>If left blank, the system will use the default established in the Rundef command, or in Preferences (in this order).</source>
        <translation>Se ficar em branco, o sistema usa o padrão definido no comando RUNDEF ou nas Preferências (nesta ordem).</translation>
    </message>
</context>
<context>
    <name>ProcessExecuter</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Compiling...</source>
        <translation>Compilando...</translation>
    </message>
    <message>
        <source>Execution Canceled</source>
        <translation>Execução cancelada</translation>
    </message>
    <message>
        <source>Compilation by block successful, no errors or warnings found</source>
        <translation>Compilação por bloco bem-sucedida, nenhum erro ou aviso encontrado</translation>
    </message>
    <message>
        <source>Compilation successful, no errors or warnings found</source>
        <translation>Compilação bem-sucedida, nenhum erro ou aviso encontrado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Program code is empty</source>
        <translation>O código do programa está vazio</translation>
    </message>
    <message>
        <source>The executing program is empty</source>
        <translation>O programa a executar está vazio</translation>
    </message>
</context>
<context>
    <name>ProcessGraphics</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Main Window</source>
        <translation>Janela principal</translation>
    </message>
</context>
<context>
    <name>ProcessPage</name>
    <message>
        <source>Decimals:</source>
        <translation>Decimais:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Use automatic weight</source>
        <translation>Usar o peso automático</translation>
    </message>
    <message>
        <source>To enable the use of internal weight connected with the entity</source>
        <translation>Ativa o uso do peso interno ligado à entidade</translation>
    </message>
    <message>
        <source>Define indicators in percentage (* 100)</source>
        <translation>Definir os indicadores em percentual (* 100)</translation>
    </message>
    <message>
        <source>Show the indicator as a percentage</source>
        <translation>Mostrar o indicador como percentual</translation>
    </message>
    <message>
        <source>Number of default decimals for all the decimals results</source>
        <translation>Número padrão de decimais de todos os resultados decimais</translation>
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
</context>
<context>
    <name>ProcessProgramSPC</name>
    <message>
        <source>Execution Canceled</source>
        <translation>Execução cancelada</translation>
    </message>
    <message>
        <source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source>
        <translation>Por favor, &lt;b&gt;abra&lt;/b&gt; um arquivo de programa ou &lt;b&gt;escreva&lt;/b&gt; um comando </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source> [Unsaved]</source>
        <translation> [Não salvo]</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Não é possível abrir o arquivo %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation>Não é possível salvar o arquivo: </translation>
    </message>
    <message>
        <source>Clear error list</source>
        <translation>Limpar a lista de erros</translation>
    </message>
    <message>
        <source>Compilando...</source>
        <translation>Compilando...</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilar</translation>
    </message>
    <message>
        <source>Copy error list</source>
        <translation>Copiar a lista de erros</translation>
    </message>
    <message>
        <source>DEPRECATED</source>
        <translation>OBSOLETO</translation>
    </message>
    <message>
        <source>Do you want to save the changes to </source>
        <translation>Deseja salvar as alterações de </translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation>Documento salvo</translation>
    </message>
    <message>
        <source>Error de formato</source>
        <translation>Erro de formato</translation>
    </message>
    <message>
        <source>&lt;b&gt;Aparentemente el formato del texto del error recibido desde el VorEngine no coincide con el formato definido inicialmente, por lo que no es posible navegar a la línea del código donde se produce el error&lt;/b&gt; </source>
        <translation>&lt;b&gt;Aparentemente o formato do texto do erro recebido do VorEngine não coincide com o formato definido inicialmente, por isso não é possível navegar até a linha do código onde o erro ocorre&lt;/b&gt; </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Linguagem:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>SUGGESTION</source>
        <translation>SUGESTÃO</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>USE</source>
        <translation>USE</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Untitled document</source>
        <translation>Documento sem título</translation>
    </message>
    <message>
        <source>Vorx Command Set (*.spc)</source>
        <translation>Conjunto de comandos Vorx (*.spc)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Open Program </source>
        <translation>Abrir programa </translation>
    </message>
    <message>
        <source>VorX Command Set (*.spc)</source>
        <translation>Conjunto de comandos VorX (*.spc)</translation>
    </message>
    <message>
        <source>Auto Indent</source>
        <translation>Recuo automático</translation>
    </message>
    <message>
        <source>Compile the program</source>
        <translation>Compilar o programa</translation>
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
        <source>Document printer</source>
        <translation>Impressora de documentos</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Localizar...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fonte...</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatar</translation>
    </message>
    <message>
        <source>Go To...</source>
        <translation>Ir para...</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Ir para a linha</translation>
    </message>
    <message>
        <source>GoTo</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Linguagem</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimindo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Substituir...</translation>
    </message>
    <message>
        <source>Run Program</source>
        <translation>Executar o programa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Show the available commands syntax</source>
        <translation>Mostrar a sintaxe dos comandos disponíveis</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>SyntaxClue</source>
        <translation>Ajuda de sintaxe</translation>
    </message>
    <message>
        <source>Time/Date</source>
        <translation>Hora/Data</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Quebra de linha</translation>
    </message>
    <message>
        <source>The typed code is incomplete to show a %1 assistant window</source>
        <translation>O código digitado está incompleto para mostrar a janela do assistente %1</translation>
    </message>
</context>
<context>
    <name>ProcessTable</name>
    <message>
        <source>ERROR: Especified path doesn&apos;t exist</source>
        <translation>ERRO: o caminho indicado não existe</translation>
    </message>
    <message>
        <source>This window does not write files of this format: </source>
        <translation>Esta janela não grava arquivos deste formato: </translation>
    </message>
    <message>
        <source>This format cannot be appended to; the file was left as it was: </source>
        <translation>Este formato não aceita anexação; o arquivo ficou como estava: </translation>
    </message>
    <message>
        <source>ERROR: %1 could not be written: %2</source>
        <translation>ERRO: não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Table result was exported directly on: </source>
        <translation>O resultado da tabela foi exportado diretamente em: </translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>CSV (Label as header)</source>
        <translation>CSV (rótulo como cabeçalho)</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>CSV (Name as header)</source>
        <translation>CSV (nome como cabeçalho)</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ponderação</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Universal Filter</source>
        <translation>Filtro universal</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Sorted (</source>
        <translation>Ordenado (</translation>
    </message>
    <message>
        <source>) by</source>
        <translation>) por</translation>
    </message>
    <message>
        <source>   of </source>
        <translation>   de </translation>
    </message>
    <message>
        <source>   by </source>
        <translation>   por </translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidade</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Select a table</source>
        <translation>Selecione uma tabela</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Exportación finalizada</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>Seleccione al menos una tabla para exportar</source>
        <translation>Selecione pelo menos uma tabela para exportar</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Banco de dados</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <source>Creating Table</source>
        <translation>Criando tabela</translation>
    </message>
    <message>
        <source>Dicctionary Selection</source>
        <translation>Seleção de dicionário</translation>
    </message>
    <message>
        <source>Execution Canceled</source>
        <translation>Execução cancelada</translation>
    </message>
    <message>
        <source>Execution Failed</source>
        <translation>A execução falhou</translation>
    </message>
    <message>
        <source>Execution Finished</source>
        <translation>Execução concluída</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Table Created</source>
        <translation>Tabela criada</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source>
        <translation>&lt;b&gt;Selecione pelo menos um dicionário&lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ProgramsTab</name>
    <message>
        <source>program</source>
        <translation>programa</translation>
    </message>
    <message>
        <source>Program Directories</source>
        <translation>Diretórios de programas</translation>
    </message>
</context>
<context>
    <name>ProjectCreationWizard</name>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Assistente</translation>
    </message>
    <message>
        <source>Cancel the changes and return to the main window</source>
        <translation>Cancelar as alterações e voltar à janela principal</translation>
    </message>
    <message>
        <source>Go to the next panel</source>
        <translation>Ir para o próximo painel</translation>
    </message>
    <message>
        <source>Return to the previous panel</source>
        <translation>Voltar ao painel anterior</translation>
    </message>
    <message>
        <source>Enable (or disable) the wizard navigation</source>
        <translation>Ativar (ou desativar) a navegação do assistente</translation>
    </message>
    <message>
        <source>New Custom Project</source>
        <translation>Novo projeto personalizado</translation>
    </message>
    <message>
        <source>The %1 %2 is not complete yet. Are you sure you want to quit?</source>
        <translation>O %1 %2 ainda não está completo. Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
</context>
<context>
    <name>ProjectPanels</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Selections</source>
        <translation>Seleções</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Table Styles</source>
        <translation>Estilos de tabela</translation>
    </message>
    <message>
        <source>Graph Styles</source>
        <translation>Estilos de gráfico</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
</context>
<context>
    <name>ProjectToolBar</name>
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
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>ProjectWizardTabs</name>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Assistente</translation>
    </message>
    <message>
        <source>Enable (or Disable) the wizard navigation</source>
        <translation>Ativar (ou desativar) a navegação do assistente</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save the project contents into a new Project file</source>
        <translation>Salvar o conteúdo do projeto em um novo arquivo de projeto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the changes and return to the main window</source>
        <translation>Cancelar as alterações e voltar à janela principal</translation>
    </message>
    <message>
        <source>New Standard Project</source>
        <translation>Novo projeto padrão</translation>
    </message>
    <message>
        <source>New Custom Project</source>
        <translation>Novo projeto personalizado</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Project has been modified. Save modifications?</source>
        <translation>O projeto foi modificado. Salvar as modificações?</translation>
    </message>
</context>
<context>
    <name>PyramidGraphicBuilder</name>
    <message>
        <source># Cases</source>
        <translation>Nº de casos</translation>
    </message>
</context>
<context>
    <name>QAbstractItemModel</name>
    <message>
        <source>Variable</source>
        <translation>Variável</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
</context>
<context>
    <name>QAction</name>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>Horizontal Bar</source>
        <translation>Barras horizontais</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Pizza</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirâmide</translation>
    </message>
    <message>
        <source>Stacked Bar</source>
        <translation>Barras empilhadas</translation>
    </message>
</context>
<context>
    <name>QCodeEditor</name>
    <message>
        <source>Untitled document</source>
        <translation>Documento sem título</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Gini Coefficient</source>
        <translation>Coeficiente de Gini</translation>
    </message>
    <message>
        <source>AreaList</source>
        <translation>Lista de áreas</translation>
    </message>
    <message>
        <source>Tablelist</source>
        <translation>Lista de tabelas</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Visualização rápida</translation>
    </message>
</context>
<context>
    <name>RangeTab</name>
    <message>
        <source>Invalid MIN value in the ranges</source>
        <translation>Valor MIN inválido nos intervalos</translation>
    </message>
    <message>
        <source>Invalid MAX value in the ranges</source>
        <translation>Valor MAX inválido nos intervalos</translation>
    </message>
    <message>
        <source>Numeric variables need a range to define the scope of its values.It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each line in the grid is a range element. You can add, remove or clear the entire range grid.</source>
        <translation>As variáveis numéricas precisam de um intervalo que defina o alcance de seus valores. Pode ser um único intervalo, por exemplo, 0-9, ou uma definição com vários intervalos (quantos forem necessários). Cada linha da grade é um elemento de intervalo. Você pode adicionar, remover ou limpar a grade de intervalos inteira.</translation>
    </message>
</context>
<context>
    <name>RatioTab</name>
    <message>
        <source>Origen</source>
        <translation>Origem</translation>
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
        <source>Add a new range to the list</source>
        <translation>Adicionar um novo intervalo à lista</translation>
    </message>
    <message>
        <source>Remove the selected range from the list</source>
        <translation>Remover da lista o intervalo selecionado</translation>
    </message>
    <message>
        <source>Clear all ranges in the list</source>
        <translation>Limpar todos os intervalos da lista</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ] in the </source>
        <translation>Nome de variável inválido [ %1 ] na </translation>
    </message>
    <message>
        <source>Invalid entity [ %1 ] in the </source>
        <translation>Entidade inválida [ %1 ] na </translation>
    </message>
    <message>
        <source>expression</source>
        <translation>expressão</translation>
    </message>
    <message>
        <source>No especifiaction was informed in the indicator range [%1]</source>
        <translation>Nenhuma especificação foi informada no intervalo do indicador [%1]</translation>
    </message>
    <message>
        <source>Conversion error in indicator range [%1] [%2] %3</source>
        <translation>Erro de conversão no intervalo do indicador [%1] [%2] %3</translation>
    </message>
    <message>
        <source>Invalid MIN value in the RATIO ranges</source>
        <translation>Valor MIN inválido nos intervalos de RATIO</translation>
    </message>
    <message>
        <source>Invalid MAX value in the RATIO ranges</source>
        <translation>Valor MAX inválido nos intervalos de RATIO</translation>
    </message>
    <message>
        <source>To define a new variable as a FRACTION indicator you need to inform the source variable name to filter its categories for the %1.You can type the variable name directly in this field, or drag and drop the variable name from the dictionary.If the source variable is a previously defined variable in the program, you can drag and drop its name from the program, or copy (Ctrl-C) and paste (Ctrl-V) it.</source>
        <translation>Para definir uma nova variável como indicador FRACTION, é preciso informar o nome da variável de origem cujas categorias serão filtradas para o %1. Você pode digitar o nome da variável diretamente neste campo ou arrastar e soltar o nome da variável a partir do dicionário. Se a variável de origem tiver sido definida antes no programa, você pode arrastar e soltar seu nome a partir do programa ou copiá-lo (Ctrl-C) e colá-lo (Ctrl-V).</translation>
    </message>
    <message>
        <source>The FRACTION indicator needs a range to define the scope of the elements to be counted in the %1.It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each line in the grid is a range element. You can add, remove or clear the entire range grid.Range values can be inclusive (using the parenthesis () as separators) or exclusive (using the brackets [] as separators).These separators can be set directly in the appropriate begin and end grid columns, or you can use the Combobox to define them.</source>
        <translation>O indicador FRACTION precisa de um intervalo que defina o alcance dos elementos a contar no %1. Pode ser um único intervalo, por exemplo, 0-9, ou uma definição com vários intervalos (quantos forem necessários). Cada linha da grade é um elemento de intervalo. Você pode adicionar, remover ou limpar a grade de intervalos inteira. Os valores do intervalo podem ser inclusivos (usando os parênteses () como separadores) ou exclusivos (usando os colchetes [] como separadores). Esses separadores podem ser indicados diretamente nas colunas de início e fim da grade, ou você pode usar a caixa de combinação para defini-los.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Variable to be recoded for the RATIO</source>
        <translation>Variável a recodificar para a RATIO</translation>
    </message>
    <message>
        <source>Write the lowest limit in the range </source>
        <translation>Escreva o limite inferior do intervalo </translation>
    </message>
    <message>
        <source>Write the highest limit in the range</source>
        <translation>Escreva o limite superior do intervalo</translation>
    </message>
    <message>
        <source>Minimum and Maximum range values</source>
        <translation>Valores mínimo e máximo do intervalo</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nome de variável inválido [ %1 ]</translation>
    </message>
    <message>
        <source>It is expected a variable from entities under [ %1 ]</source>
        <translation>Espera-se uma variável das entidades abaixo de [ %1 ]</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>A variável não foi encontrada</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>Não é possível usar variáveis do tipo String</translation>
    </message>
    <message>
        <source>To define a new variable as a RATIO indicator you need to inform the source variable name to filter its categories.You can type the variable name directly in this field, or drag and drop the variable name from the dictionary.If the source variable is a previously defined variable in the program, you can drag and drop its name from the program, or copy (Ctrl-C) and paste (Ctrl-V) it.</source>
        <translation>Para definir uma nova variável como indicador RATIO, é preciso informar o nome da variável de origem cujas categorias serão filtradas. Você pode digitar o nome da variável diretamente neste campo ou arrastar e soltar o nome da variável a partir do dicionário. Se a variável de origem tiver sido definida antes no programa, você pode arrastar e soltar seu nome a partir do programa ou copiá-lo (Ctrl-C) e colá-lo (Ctrl-V).</translation>
    </message>
    <message>
        <source>The RATIO indicator needs a range to define the scope of the elements to be counted in the numerator.It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each line in the grid is a range element. You can add, remove or clear the entire range grid.Range values can be inclusive (using the parenthesis () as separators) or exclusive (using the brackets [] as separators).These separators can be set directly in the appropriate begin and end grid columns, or you can use the Combobox to define them.</source>
        <translation>O indicador RATIO precisa de um intervalo que defina o alcance dos elementos a contar no numerador. Pode ser um único intervalo, por exemplo, 0-9, ou uma definição com vários intervalos (quantos forem necessários). Cada linha da grade é um elemento de intervalo. Você pode adicionar, remover ou limpar a grade de intervalos inteira. Os valores do intervalo podem ser inclusivos (usando os parênteses () como separadores) ou exclusivos (usando os colchetes [] como separadores). Esses separadores podem ser indicados diretamente nas colunas de início e fim da grade, ou você pode usar a caixa de combinação para defini-los.</translation>
    </message>
    <message>
        <source>The LOWEST and HIGHEST buttons can be used to establish the minimum and maximum values for a range.If clicked, they will assign the lowest or highest value to the range where the cursor is.LOWEST is for the starting range value and HIGHEST is for the ending range value.The actual minimum and maximum values will depend if the variable is INTEGER or REAL. </source>
        <translation>Os botões LOWEST e HIGHEST servem para definir os valores mínimo e máximo de um intervalo. Ao clicar neles, o menor ou o maior valor é atribuído ao intervalo onde está o cursor. LOWEST é para o valor inicial do intervalo e HIGHEST para o valor final. Os valores mínimo e máximo reais dependem de a variável ser INTEGER ou REAL. </translation>
    </message>
</context>
<context>
    <name>RecentFileMenu</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>RecodeTab</name>
    <message>
        <source>Origen</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Variable to be recoded </source>
        <translation>Variável a recodificar </translation>
    </message>
    <message>
        <source>Set ELSE value</source>
        <translation>Definir o valor ELSE</translation>
    </message>
    <message>
        <source>Code for the ELSE clause</source>
        <translation>Código da cláusula ELSE</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>No complete recode intervals were specified</source>
        <translation>Nenhum intervalo de recodificação completo foi indicado</translation>
    </message>
    <message>
        <source>Defined variable by a VORCODE statement should be of type INTEGER or BOOL</source>
        <translation>A variável definida por uma recodificação deve ser do tipo INTEGER ou BOOL</translation>
    </message>
    <message>
        <source>Invalid From value in the RECODE ranges</source>
        <translation>Valor De inválido nos intervalos de RECODE</translation>
    </message>
    <message>
        <source>Invalid To value in the RECODE ranges</source>
        <translation>Valor Até inválido nos intervalos de RECODE</translation>
    </message>
    <message>
        <source>Invalid Code clause in the RECODE ranges</source>
        <translation>Código inválido nos intervalos de RECODE</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Remover da lista o elemento selecionado</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Limpar todos os elementos da lista</translation>
    </message>
    <message>
        <source>Insert LOWEST code in the list element</source>
        <translation>Inserir o código LOWEST no elemento da lista</translation>
    </message>
    <message>
        <source>Insert HIGHEST code in the list element</source>
        <translation>Inserir o código HIGHEST no elemento da lista</translation>
    </message>
    <message>
        <source>ELSE</source>
        <translation>ELSE</translation>
    </message>
    <message>
        <source>Range values writting in the format min_val, max_val and to_val or a list of values to be recoded to to_val</source>
        <translation>Valores do intervalo escritos no formato min_val, max_val e to_val, ou uma lista de valores a recodificar em to_val</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nome de variável inválido [ %1 ]</translation>
    </message>
    <message>
        <source> in the [RECODE] expression
</source>
        <translation> na expressão [RECODE]
</translation>
    </message>
    <message>
        <source>It is expected a variable from entities over [ %1 ]</source>
        <translation>Espera-se uma variável das entidades acima de [ %1 ]</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>A variável não foi encontrada</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>Não é possível usar variáveis do tipo String</translation>
    </message>
    <message>
        <source>To recode a variable in category groups you need to inform the name of the source variable to be recoded.You can type the variable name directly in this field, or drag and drop the variable name from the dictionary.If the source variable is a previously defined variable in the program, you can drag and drop its name from the Command Editor, or copy (Ctrl-C) and paste (Ctrl-V) it. </source>
        <translation>Para recodificar uma variável em grupos de categorias, é preciso informar o nome da variável de origem a recodificar. Você pode digitar o nome da variável diretamente neste campo ou arrastar e soltar o nome da variável a partir do dicionário. Se a variável de origem tiver sido definida antes no programa, você pode arrastar e soltar seu nome a partir do editor de comandos ou copiá-lo (Ctrl-C) e colá-lo (Ctrl-V). </translation>
    </message>
    <message>
        <source>The LOWEST and HIGHEST buttons can be used to establish the minimum and maximum values for a range.If clicked, they will assign the lowest or highest value to the range where the cursor is.LOWEST is for the starting range value and HIGHEST is for the ending range value.The actual minimum and maximum values will depend if the variable is INTEGER or REAL. </source>
        <translation>Os botões LOWEST e HIGHEST servem para definir os valores mínimo e máximo de um intervalo. Ao clicar neles, o menor ou o maior valor é atribuído ao intervalo onde está o cursor. LOWEST é para o valor inicial do intervalo e HIGHEST para o valor final. Os valores mínimo e máximo reais dependem de a variável ser INTEGER ou REAL. </translation>
    </message>
    <message>
        <source>The ELSE button is used to establish a value for the new defined variable if the incoming value does not satisfy any of the recode ranges.If clicked, it opens an edit field for you to enter the ELSE value.If an ELSE value is not informed, the incoming values that does not satisfy any recode ranges will be assigned as it is to the defined variable.The ELSE value has to be a positive integer, or one of the words TRUE or FALSE if the recoded variable is BOOL. </source>
        <translation>O botão ELSE serve para definir um valor para a nova variável definida quando o valor recebido não satisfaz nenhum dos intervalos de recodificação. Ao clicar nele, abre-se um campo de edição para você informar o valor ELSE. Se nenhum valor ELSE for informado, os valores recebidos que não satisfazem nenhum intervalo de recodificação são atribuídos como estão à variável definida. O valor ELSE deve ser um número inteiro positivo, ou uma das palavras TRUE ou FALSE se a variável recodificada for BOOL. </translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>VorX Dictionary Report</source>
        <translation>Relatório de dicionário do VorX</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Banco de dados</translation>
    </message>
    <message>
        <source>Geographic Area</source>
        <translation>Área geográfica</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ponderação</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Universal Filter</source>
        <translation>Filtro universal</translation>
    </message>
    <message>
        <source>Sorted (</source>
        <translation>Ordenado (</translation>
    </message>
    <message>
        <source>) by</source>
        <translation>) por</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidade</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Crosstab</source>
        <translation>Tabela cruzada</translation>
    </message>
    <message>
        <source>of </source>
        <translation>de </translation>
    </message>
    <message>
        <source>by </source>
        <translation>por </translation>
    </message>
</context>
<context>
    <name>ResultTable</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>MV</source>
        <translation>VF</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Cumulative %</source>
        <translation>% acumulado</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Table operation</source>
        <translation>Operação de tabelas</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Area list</source>
        <translation>Lista de áreas</translation>
    </message>
    <message>
        <source>Table list</source>
        <translation>Lista de tabelas</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>Sem tipo</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Whole database</source>
        <translation>Todo o banco de dados</translation>
    </message>
</context>
<context>
    <name>ResultTreeViewContextMenu</name>
    <message>
        <source>Exportar Selección</source>
        <translation>Exportar seleção</translation>
    </message>
    <message>
        <source>Seleccionar Todo</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Deseleccionar Todo</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
</context>
<context>
    <name>RundefAssistantWindow</name>
    <message>
        <source>RUNDEF Assistant_</source>
        <translation>Assistente RUNDEF_</translation>
    </message>
</context>
<context>
    <name>RundefCentralWidget</name>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>RUNDEF</source>
        <translation>RUNDEF</translation>
    </message>
    <message>
        <source>Selection inline</source>
        <translation>Seleção em linha</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>Optional to define a program name. An alphanumeric string, starting with a letter no intervening </source>
        <translation>Opcional, para definir o nome do programa. Uma sequência alfanumérica que começa com uma letra, sem espaços </translation>
    </message>
    <message>
        <source>my_program</source>
        <translation>meu_programa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Optional, to define a program title. Free text </source>
        <translation>Opcional, para definir o título do programa. Texto livre </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Choose one of the available selection files in the list</source>
        <translation>Escolha um dos arquivos de seleção da lista</translation>
    </message>
    <message>
        <source>Choose a selection file</source>
        <translation>Escolha um arquivo de seleção</translation>
    </message>
    <message>
        <source>Delete the selection file and select ALL cases</source>
        <translation>Excluir o arquivo de seleção e selecionar TODOS os casos</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Label for the geographical selection file</source>
        <translation>Rótulo do arquivo de seleção geográfica</translation>
    </message>
    <message>
        <source>Label for the filter expression</source>
        <translation>Rótulo da expressão de filtro</translation>
    </message>
    <message>
        <source>Pre-defined filter expressions</source>
        <translation>Expressões de filtro predefinidas</translation>
    </message>
    <message>
        <source>Enter here the entities and codes for the selection</source>
        <translation>Informe aqui as entidades e os códigos da seleção</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidade</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entidades</translation>
    </message>
    <message>
        <source>Code Size:</source>
        <translation>Tamanho do código:</translation>
    </message>
    <message>
        <source>Indicates the size of the composite code</source>
        <translation>Indica o tamanho do código composto</translation>
    </message>
    <message>
        <source>Add an element in the list</source>
        <translation>Adicionar um elemento à lista</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Remover da lista o elemento selecionado</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Limpar todos os elementos da lista</translation>
    </message>
    <message>
        <source>Number of decimals to be used in the whole program. The default is stablished in preferences </source>
        <translation>Número de decimais usados em todo o programa. O padrão é definido nas Preferências </translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimais</translation>
    </message>
    <message>
        <source>Dictionary filename</source>
        <translation>Nome do arquivo de dicionário</translation>
    </message>
    <message>
        <source>Choose a table style file</source>
        <translation>Escolha um arquivo de estilo de tabela</translation>
    </message>
    <message>
        <source>Clean the table style file entry</source>
        <translation>Limpar o arquivo de estilo de tabela</translation>
    </message>
    <message>
        <source>Choose a graph style file</source>
        <translation>Escolha um arquivo de estilo de gráfico</translation>
    </message>
    <message>
        <source>Clean the graph style file entry</source>
        <translation>Limpar o arquivo de estilo de gráfico</translation>
    </message>
    <message>
        <source>Choose a map style file</source>
        <translation>Escolha um arquivo de estilo de mapa</translation>
    </message>
    <message>
        <source>Clean the map style file entry</source>
        <translation>Limpar o arquivo de estilo de mapa</translation>
    </message>
    <message>
        <source>Composition file to be used as the table style for all the tables in the program</source>
        <translation>Arquivo de composição a ser usado como estilo de todas as tabelas do programa</translation>
    </message>
    <message>
        <source>Composition file to be used as the graph style for all the table graphs in the program</source>
        <translation>Arquivo de composição a ser usado como estilo de todos os gráficos de tabelas do programa</translation>
    </message>
    <message>
        <source>Composition file to be used as the map style for all the table maps in the program</source>
        <translation>Arquivo de composição a ser usado como estilo de todos os mapas de tabelas do programa</translation>
    </message>
    <message>
        <source>The input [%1] table style file does not exists</source>
        <translation>O arquivo de estilo de tabela informado [%1] não existe</translation>
    </message>
    <message>
        <source>The input [%1] graph style file does not exists</source>
        <translation>O arquivo de estilo de gráfico informado [%1] não existe</translation>
    </message>
    <message>
        <source>The input [%1] map style file does not exists</source>
        <translation>O arquivo de estilo de mapa informado [%1] não existe</translation>
    </message>
    <message>
        <source>The maximum elements number has been reached</source>
        <translation>O número máximo de elementos foi atingido</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>Arquivos de seleção VorX (*.json)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>RUNDEF is an optional command, to establish the overall conditions and options of the program environment. If it exists, it has to be unique and be the very first command in the program (only comments can come before the RUNDEF).As the command itself is optional, all its clauses are also optional.</source>
        <translation>RUNDEF é um comando opcional que define as condições e as opções gerais do ambiente do programa. Se existir, deve ser único e ser o primeiro comando do programa (só comentários podem vir antes do RUNDEF). Como o próprio comando é opcional, todas as suas cláusulas também são opcionais.</translation>
    </message>
    <message>
        <source>Name - to define a program name. An alphanumeric string, starting with a letter, no intervening blanks.</source>
        <translation>Nome - para definir o nome do programa. Uma sequência alfanumérica que começa com uma letra, sem espaços.</translation>
    </message>
    <message>
        <source>Selection - to specify the geographical selection that will be used to define the database area in which the program will be applied.
The default is ALL the database. In the combobox the program shows all the selection files that are registered in the Project. 
If none of them satisfies, you can build a simple selection using the INLINE SELECTION option, or try to find a selection file using the navigator button to the right of the combobox.
Building an INLINE SELECTION - After choosing this option, go to the INLINE SELECTION tab.
Each line in the grid will be an element of the selection. It can be a single element, or composed of several elements. An element has the name of an entity, a code (and optionally as label).
 To create an element, use the entities combobox to choose the entity you want, and then drag and drop its name to the element line.
Then, define the element code, which has to have the same number of positions as the code of the entity.
 For example, if you are defining a COUNTY in the ZERV database, you should state 5 for the first county, 6 for the second county, etc.
 If you want to select a DISTRICT, you have to specify the complete code, composed of the county code and the district code, like 503.</source>
        <translation>Seleção - para indicar a seleção geográfica que define a área do banco de dados à qual o programa será aplicado.
O padrão é TODO o banco de dados. Na caixa de combinação, o programa mostra todos os arquivos de seleção registrados no projeto.
Se nenhum deles servir, você pode construir uma seleção simples com a opção INLINE SELECTION ou procurar um arquivo de seleção com o botão de navegação à direita da caixa de combinação.
Construir uma INLINE SELECTION - Depois de escolher esta opção, vá para a aba INLINE SELECTION.
Cada linha da grade será um elemento da seleção. Pode ser um único elemento ou ser composto de vários elementos. Um elemento tem o nome de uma entidade, um código (e, opcionalmente, um rótulo).
Para criar um elemento, use a caixa de combinação de entidades para escolher a entidade desejada e depois arraste e solte o nome dela na linha do elemento.
Em seguida, defina o código do elemento, que deve ter o mesmo número de posições que o código da entidade.
Por exemplo, se estiver definindo um COUNTY no banco de dados ZERV, informe 5 para o primeiro município, 6 para o segundo município etc.
Se quiser selecionar um DISTRICT, deve indicar o código completo, composto do código do município e do código do distrito, como 503.</translation>
    </message>
    <message>
        <source>FILTER - to define a logical expression that will be used as a filter for the program to choose the database records for processing. If the expression result is TRUE, the record will be processed.
There are three ways to establish a Filter expression:
1. Write the expression directly in the field (you can drag and drop variable names from the dictionary);
2. Call the Expression builder using the button at the right side of the Filter field;
3. Use one of the FILTER expressions belonging to the Project (choose the expression in the combobox below the Filter field).</source>
        <translation>FILTER - para definir uma expressão lógica que será usada como filtro para o programa escolher os registros do banco de dados a processar. Se o resultado da expressão for TRUE, o registro será processado.
Há três maneiras de definir uma expressão de filtro:
1. Escrever a expressão diretamente no campo (você pode arrastar e soltar nomes de variáveis a partir do dicionário);
2. Chamar o construtor de expressões com o botão à direita do campo Filtro;
3. Usar uma das expressões FILTER do projeto (escolha a expressão na caixa de combinação abaixo do campo Filtro).</translation>
    </message>
    <message>
        <source>Decimals - number of decimal places to be used by all table commands. The default is established in Preferences.</source>
        <translation>Decimais - número de casas decimais usadas por todos os comandos de tabela. O padrão é definido nas Preferências.</translation>
    </message>
    <message>
        <source>No automatic weight - to override the usage of the automatic weight established in Preferences, for all the program calculations. For databases storing sample surveys, the weighting factor can be determined for each entity, and the program uses this weight when doing the table calculations. This option forces the program to do the calculations not using the weights.</source>
        <translation>Sem ponderação automática - para desativar o uso da ponderação automática definida nas Preferências em todos os cálculos do programa. Nos bancos de dados de pesquisas amostrais, o fator de ponderação pode ser determinado para cada entidade, e o programa usa essa ponderação nos cálculos das tabelas. Esta opção obriga o programa a fazer os cálculos sem usar as ponderações.</translation>
    </message>
    <message>
        <source>Automatic weight - to force the usage of the automatic weight, even if it was not stated established in Preferences.</source>
        <translation>Ponderação automática - para forçar o uso da ponderação automática, mesmo que ela não esteja definida nas Preferências.</translation>
    </message>
    <message>
        <source>Table style file - sets the style for the presentation of all the tables in the program. It defines elements such as footnotes, the placement of totals, etc.</source>
        <translation>Arquivo de estilo de tabela - define o estilo de apresentação de todas as tabelas do programa. Define elementos como as notas de rodapé, a posição dos totais etc.</translation>
    </message>
    <message>
        <source>Graph style file - sets the style for the presentation of all the table graphs in the program. It defines elements such as the graph type, the color scheme, two or three dimensions, etc.</source>
        <translation>Arquivo de estilo de gráfico - define o estilo de apresentação de todos os gráficos de tabelas do programa. Define elementos como o tipo de gráfico, o esquema de cores, duas ou três dimensões etc.</translation>
    </message>
    <message>
        <source>Map style file - sets the style for the presentation of all the table maps in the program. It defines elements such as legends, north arrow, coloring, line widths, etc.</source>
        <translation>Arquivo de estilo de mapa - define o estilo de apresentação de todos os mapas de tabelas do programa. Define elementos como as legendas, a seta do norte, as cores, as espessuras das linhas etc.</translation>
    </message>
    <message>
        <source>RUNDEF is an optional command, to establish the overall conditions and options of the program environment. If it exists, it has to be unique and be the very first command in the program (only comments can come before the RUNDEF).

As the command itself is optional, all its clauses are also optional.

This field is used to define a program name. An alphanumeric string, starting with a letter, no intervening blanks.</source>
        <translation>RUNDEF é um comando opcional que define as condições e as opções gerais do ambiente do programa. Se existir, deve ser único e ser o primeiro comando do programa (só comentários podem vir antes do RUNDEF).

Como o próprio comando é opcional, todas as suas cláusulas também são opcionais.

Este campo serve para definir o nome do programa. Uma sequência alfanumérica que começa com uma letra, sem espaços.</translation>
    </message>
    <message>
        <source>The RUNDEF Title is optional and comes in a free text format.It can be useful to find a program in a crowded directory, since it is shown in the VorX Explorer.</source>
        <translation>O título do RUNDEF é opcional e tem formato de texto livre. Pode ser útil para encontrar um programa em um diretório cheio, já que é mostrado no explorador do VorX.</translation>
    </message>
    <message>
        <source>SELECTION - To specify the geographical selection that will be used to define the database area in which the program will be applied.

The default is ALL the database.
In the combobox the program shows all the selection files that are registered in the Project. If none of them satisfies, you can build a simple selection using the INLINE SELECTION option, or try to find a selection file using the navigator button to the right of the combobox.

Building an INLINE SELECTION - After choosing this option, go to the INLINE SELECTION tab. Each line in the grid will be an element of the selection.
It can be a single element, or composed of several elements. An element has the name of an entity and a code.
To create an element, use the entities combobox to choose the entity you want, and then drag and drop its name to the element line. Then, define the element code, which has to have the same number of positions as the code of the entity.
For example, if you are defining a COUNTY in the ZERV database, you should state 05 for the first county, 06 for the second county, etc.
If you want to select a DISTRICT, you have to specify the complete code, composed of the county code and the district code, like 0503.</source>
        <translation>SELECTION - Para indicar a seleção geográfica que define a área do banco de dados à qual o programa será aplicado.

O padrão é TODO o banco de dados.
Na caixa de combinação, o programa mostra todos os arquivos de seleção registrados no projeto. Se nenhum deles servir, você pode construir uma seleção simples com a opção INLINE SELECTION ou procurar um arquivo de seleção com o botão de navegação à direita da caixa de combinação.

Construir uma INLINE SELECTION - Depois de escolher esta opção, vá para a aba INLINE SELECTION. Cada linha da grade será um elemento da seleção.
Pode ser um único elemento ou ser composto de vários elementos. Um elemento tem o nome de uma entidade e um código.
Para criar um elemento, use a caixa de combinação de entidades para escolher a entidade desejada e depois arraste e solte o nome dela na linha do elemento. Em seguida, defina o código do elemento, que deve ter o mesmo número de posições que o código da entidade.
Por exemplo, se estiver definindo um COUNTY no banco de dados ZERV, informe 05 para o primeiro município, 06 para o segundo município etc.
Se quiser selecionar um DISTRICT, deve indicar o código completo, composto do código do município e do código do distrito, como 0503.</translation>
    </message>
    <message>
        <source>FILTER - to define a logical expression that will be used as a filter for the program to choose the database records for processing. If the expression result is TRUE, the record will be processed.
There are three ways to establish a FILTER expression:
1. Write the expression directly in the field (you can drag and drop variable names from the dictionary);
2. Call the Expression Builder using the button at the right side of the Filter field;
3. Use one of the predefined FILTER expressions belonging to the Project (choose the expression in the combobox below the Filter field).</source>
        <translation>FILTER - para definir uma expressão lógica que será usada como filtro para o programa escolher os registros do banco de dados a processar. Se o resultado da expressão for TRUE, o registro será processado.
Há três maneiras de definir uma expressão FILTER:
1. Escrever a expressão diretamente no campo (você pode arrastar e soltar nomes de variáveis a partir do dicionário);
2. Chamar o construtor de expressões com o botão à direita do campo Filtro;
3. Usar uma das expressões FILTER predefinidas do projeto (escolha a expressão na caixa de combinação abaixo do campo Filtro).</translation>
    </message>
    <message>
        <source>Here you can choose any of the filter expressions predefined in the Project.If you think you will use an expression very often, use the Main menu to show the Project and add the expression there.After doing that the expression will be available every time you need a filter. </source>
        <translation>Aqui você pode escolher qualquer uma das expressões de filtro predefinidas no projeto. Se achar que vai usar uma expressão com muita frequência, use o menu principal para mostrar o projeto e acrescente a expressão lá. Depois disso, a expressão estará disponível sempre que você precisar de um filtro. </translation>
    </message>
    <message>
        <source>The Filter Label is optional, it is used to describe the filter expression, and to be displayed in the table outputs.</source>
        <translation>O rótulo do filtro é opcional; serve para descrever a expressão de filtro e é exibido nas saídas das tabelas.</translation>
    </message>
    <message>
        <source>Number of decimal places to be used by all table commands. The default is established in Preferences.</source>
        <translation>Número de casas decimais usadas por todos os comandos de tabela. O padrão é definido nas Preferências.</translation>
    </message>
    <message>
        <source>The Table style file is optional, it sets the way the tables in the program will be formatted.</source>
        <translation>O arquivo de estilo de tabela é opcional; define como as tabelas do programa serão formatadas.</translation>
    </message>
    <message>
        <source>The Graph style file is optional, it sets the way the table graphs in the program will be formatted.</source>
        <translation>O arquivo de estilo de gráfico é opcional; define como os gráficos de tabelas do programa serão formatados.</translation>
    </message>
    <message>
        <source>The Map style file is optional, it sets the way the table maps in the program will be formatted.</source>
        <translation>O arquivo de estilo de mapa é opcional; define como os mapas de tabelas do programa serão formatados.</translation>
    </message>
    <message>
        <source>This combobox is for you to choose the entity you want to use as the inline selection and drag it to the inline list.
After that, enter the entity code in the list.
Do not forget to use the entity complete code, padded with left zeros if needed.
For example, the complete code for the district 03 of county 5 is 503.
You can do that as many times as you need to build the geographic selection filter.
You can combine different entity levels, for example, selecting a whole county and a district of another county. </source>
        <translation>Esta caixa de combinação serve para você escolher a entidade que deseja usar na seleção em linha e arrastá-la para a lista em linha.
Depois disso, informe o código da entidade na lista.
Não se esqueça de usar o código completo da entidade, completado com zeros à esquerda se necessário.
Por exemplo, o código completo do distrito 03 do município 5 é 503.
Você pode fazer isso quantas vezes for necessário para construir o filtro de seleção geográfica.
Você pode combinar níveis de entidade diferentes, por exemplo, selecionar um município inteiro e um distrito de outro município. </translation>
    </message>
    <message>
        <source>The INLINE selection is an optional parameter that might be used to build a very fast geographical selection in the database.
Each element represents an area in the database. The element has an entity, a code, and optionally a label.
The entity definition can be done directly, writing its name in the first column of the element list, or dragging and dropping the entity name from the Entities combobox at the right side of the element list.
The element code is the compounded code of the element entity, that is, the full code of the element, a combination of the entity code plus the codes of the elements of the mother entities.
The entity code itself does not identify uniquely the area, unless the entity is the first in the database hierarchy.
The code has to have the exact number of characters of the compounded code.
For example, the compounded code for the DISTRICT entity has 3 characters (1 for the mother entity, which is the COUNTY, and 2 for the district itself). </source>
        <translation>A seleção INLINE é um parâmetro opcional que pode ser usado para construir muito rapidamente uma seleção geográfica no banco de dados.
Cada elemento representa uma área do banco de dados. O elemento tem uma entidade, um código e, opcionalmente, um rótulo.
A entidade pode ser definida diretamente, escrevendo seu nome na primeira coluna da lista de elementos, ou arrastando e soltando o nome da entidade a partir da caixa de combinação Entidades, à direita da lista de elementos.
O código do elemento é o código composto da entidade do elemento, isto é, o código completo do elemento, uma combinação do código da entidade com os códigos dos elementos das entidades mães.
O código da entidade por si só não identifica a área de forma única, a menos que a entidade seja a primeira da hierarquia do banco de dados.
O código deve ter exatamente o número de caracteres do código composto.
Por exemplo, o código composto da entidade DISTRICT tem 3 caracteres (1 da entidade mãe, que é COUNTY, e 2 do próprio distrito). </translation>
    </message>
</context>
<context>
    <name>RundefText</name>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>O texto [ %1 ] não pode ser escrito no comando</translation>
    </message>
</context>
<context>
    <name>SampleTab</name>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Systematic</source>
        <translation>Sistemático</translation>
    </message>
    <message>
        <source>Sample Number</source>
        <translation>Número da amostra</translation>
    </message>
    <message>
        <source>Sampling type (Random o Systematic)</source>
        <translation>Tipo de amostragem (aleatória ou sistemática)</translation>
    </message>
    <message>
        <source>One of every X cases or random number between 1 to X</source>
        <translation>Um a cada X casos ou número aleatório entre 1 e X</translation>
    </message>
    <message>
        <source>Sample field should be numeric</source>
        <translation>O campo da amostra deve ser numérico</translation>
    </message>
    <message>
        <source>Sample Systematic needs a variable of type BOOL</source>
        <translation>A amostra sistemática exige uma variável do tipo BOOL</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>For the RANDOM selection, this number is the upper limit for the system to generate the random number.For example, RANDOM 30, and the variable is defined at the person level, the system will generate a random number between 1 and 30 (inclusive both) for every person in the database, and then you can use it to process or not the persons. The SYSTEMATIC selection uses this number as a counter, and every time the counter is reached the case is selected.For example, SYSTEMATIC 5, and the variable is defined at the household level, the system will set this variable as true for every 5th household.If this number is not stated, the default is defined in Preferences. Examples:define PERSON.SELECT as SAMPLE RANDOM 100 type INTEGERfrequency PERSON.SEX for PERSON.SELECT &lt;= 80	//selecting randomly 80% of the personsdefine HOUSIN.SELECT as SAMPLE SYSTEMATIC 3 type BOOL frequency HOUSIN.CARS for HOUSIN.SELECT = TRUE	//selecting systematically one of every third household</source>
        <translation>Na seleção RANDOM, este número é o limite superior para o sistema gerar o número aleatório. Por exemplo, com RANDOM 30 e a variável definida no nível da pessoa, o sistema gera um número aleatório entre 1 e 30 (ambos inclusive) para cada pessoa do banco de dados, e você pode usá-lo para processar ou não as pessoas. A seleção SYSTEMATIC usa este número como contador, e cada vez que o contador é atingido o caso é selecionado. Por exemplo, com SYSTEMATIC 5 e a variável definida no nível do domicílio, o sistema marca esta variável como verdadeira a cada 5 domicílios. Se este número não for informado, o padrão é definido nas Preferências. Exemplos: define PERSON.SELECT as SAMPLE RANDOM 100 type INTEGER frequency PERSON.SEX for PERSON.SELECT &lt;= 80	//seleciona aleatoriamente 80% das pessoas define HOUSIN.SELECT as SAMPLE SYSTEMATIC 3 type BOOL frequency HOUSIN.CARS for HOUSIN.SELECT = TRUE	//seleciona sistematicamente um a cada três domicílios</translation>
    </message>
    <message>
        <source>Sampling variables are used to help in selecting cases to be processed. For example, you want to process 10% of the persons in the database.You can do that by generating a random number for every person, and everytime this number is below or equal to 10 the person will be processed (RANDOM method), or you select every 10th person to process (SYSTEMATIC method).The calculation of a sampling variable has two types, RANDOM and SYSTEMATIC.RANDOM is used to pick a case by chance, selecting a number between 1 and the sample limit. A sample RANDOM variable should be of type INTEGER.SYSTEMATIC is used to pick one of every xth case, for example, one of every 5th person. A SYSTEMATIC variable should be of type BOOL.</source>
        <translation>As variáveis de amostragem ajudam a selecionar os casos a processar. Por exemplo, você quer processar 10% das pessoas do banco de dados. Pode fazer isso gerando um número aleatório para cada pessoa e processando a pessoa sempre que esse número for menor ou igual a 10 (método RANDOM), ou selecionando uma a cada 10 pessoas para processar (método SYSTEMATIC). O cálculo de uma variável de amostragem tem dois tipos, RANDOM e SYSTEMATIC. RANDOM serve para escolher um caso ao acaso, sorteando um número entre 1 e o limite da amostra. Uma variável de amostra RANDOM deve ser do tipo INTEGER. SYSTEMATIC serve para escolher um a cada X casos, por exemplo, uma a cada 5 pessoas. Uma variável SYSTEMATIC deve ser do tipo BOOL.</translation>
    </message>
</context>
<context>
    <name>SavePanelTab</name>
    <message>
        <source>Save variable</source>
        <translation>Gravar variável</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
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
        <source>Filename is empty</source>
        <translation>O nome do arquivo está vazio</translation>
    </message>
    <message>
        <source>Save VorX data file </source>
        <translation>Gravar arquivo de dados VorX </translation>
    </message>
    <message>
        <source>The variable cannot be saved into the database file [ %1 ]</source>
        <translation>A variável não pode ser gravada no arquivo do banco de dados [ %1 ]</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>O texto [ %1 ] não pode ser escrito no comando</translation>
    </message>
    <message>
        <source>Mark to state the SAVE clause in the program</source>
        <translation>Marque para indicar a cláusula SAVE no programa</translation>
    </message>
    <message>
        <source>Filename for the output file to store the variable values</source>
        <translation>Nome do arquivo de saída que armazena os valores da variável</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Search for Output Filename</source>
        <translation>Procurar o nome do arquivo de saída</translation>
    </message>
    <message>
        <source>Prevent the system asking permission to override the output file </source>
        <translation>Impedir que o sistema peça permissão para sobrescrever o arquivo de saída </translation>
    </message>
    <message>
        <source> Alias name (optional) of the new variable</source>
        <translation> Nome do alias (opcional) da nova variável</translation>
    </message>
    <message>
        <source>Group name (optional) of the new variable</source>
        <translation>Nome do grupo (opcional) da nova variável</translation>
    </message>
    <message>
        <source>Vor7 File (*.vbf);;V+ File (*.bin);;All files (*)</source>
        <translation>Arquivo Vor7 (*.vbf);;Arquivo V+ (*.bin);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>If you want to save the defined variable permanently in the database, you have to choose a file to store the variable values.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system to ask for permision to rewrite the file if it already exists. </source>
        <translation>Se quiser gravar a variável definida de forma permanente no banco de dados, é preciso escolher um arquivo para armazenar os valores da variável.
Você pode escrever o nome do arquivo diretamente no campo ou usar o botão à direita para navegar e encontrar o diretório e o nome do arquivo.
A caixa OVERWRITE serve para impedir que o sistema peça permissão para regravar o arquivo se ele já existir. </translation>
    </message>
    <message>
        <source>Check it if you want to save the defined variable into the database.
There is no need to save a variable, unless you are going to use it often, or in other programs,or you want that other users have access to it.
If you really want to store it into the database, do not forget to save the dictionary after executing the program.</source>
        <translation>Marque se quiser gravar a variável definida no banco de dados.
Não é preciso gravar uma variável, a menos que você vá usá-la com frequência ou em outros programas, ou queira que outros usuários tenham acesso a ela.
Se quiser mesmo armazená-la no banco de dados, não se esqueça de salvar o dicionário depois de executar o programa.</translation>
    </message>
</context>
<context>
    <name>SaveTab</name>
    <message>
        <source>Save Table</source>
        <translation>Salvar a tabela</translation>
    </message>
    <message>
        <source>Mark to save the table in an output file</source>
        <translation>Marque para salvar a tabela em um arquivo de saída</translation>
    </message>
    <message>
        <source>Choose the output file type for the table</source>
        <translation>Escolha o tipo de arquivo de saída da tabela</translation>
    </message>
    <message>
        <source>Search for Output Filename</source>
        <translation>Procurar o nome do arquivo de saída</translation>
    </message>
    <message>
        <source>Clear the table filename field</source>
        <translation>Limpar o campo do nome de arquivo da tabela</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>Overwrite the Output File</source>
        <translation>Sobrescrever o arquivo de saída</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Salvar o gráfico</translation>
    </message>
    <message>
        <source>Mark to save the graph in an output file</source>
        <translation>Marque para salvar o gráfico em um arquivo de saída</translation>
    </message>
    <message>
        <source>Choose the output file for the graph</source>
        <translation>Escolha o arquivo de saída do gráfico</translation>
    </message>
    <message>
        <source>Name for the output graph file</source>
        <translation>Nome do arquivo de saída do gráfico</translation>
    </message>
    <message>
        <source>Clear the graph filename field</source>
        <translation>Limpar o campo do nome de arquivo do gráfico</translation>
    </message>
    <message>
        <source>Choose the output graph format </source>
        <translation>Escolha o formato do gráfico de saída </translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Graph format</source>
        <translation>Formato do gráfico</translation>
    </message>
    <message>
        <source>Table filename must be informed</source>
        <translation>O nome do arquivo da tabela deve ser informado</translation>
    </message>
    <message>
        <source>Graph filename must be informed</source>
        <translation>O nome do arquivo do gráfico deve ser informado</translation>
    </message>
    <message>
        <source>Output data file </source>
        <translation>Arquivo de dados de saída </translation>
    </message>
    <message>
        <source>Output graph file </source>
        <translation>Arquivo do gráfico de saída </translation>
    </message>
    <message>
        <source>Excel files (*.xlsx);;All files (*)</source>
        <translation>Arquivos do Excel (*.xlsx);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp);;Enhanced meta files (*.emf);;Windows meta files (*.wmf);;All files (*.*)</source>
        <translation>Arquivos de bitmap (*.bmp);;Metarquivos avançados (*.emf);;Metarquivos do Windows (*.wmf);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Untitled.xlsx</source>
        <translation>SemTitulo.xlsx</translation>
    </message>
    <message>
        <source>Untitled.bmp</source>
        <translation>SemTitulo.bmp</translation>
    </message>
    <message>
        <source>If you want to save the graph into an output file, you have to choose a filename to store it.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system to ask for permision to rewrite the file if it already exists. </source>
        <translation>Se quiser salvar o gráfico em um arquivo de saída, é preciso escolher um nome de arquivo para armazená-lo.
Você pode escrever o nome do arquivo diretamente no campo ou usar o botão à direita para navegar e encontrar o diretório e o nome do arquivo.
A caixa OVERWRITE serve para impedir que o sistema peça permissão para regravar o arquivo se ele já existir. </translation>
    </message>
    <message>
        <source>Check it if you want to save the table into an output file.
There is no need to save a table in advance, unless you are going to use it with a different software.
Besides, you still can decide upon saving the table after executing the program, by right clicking in the output list. </source>
        <translation>Marque se quiser salvar a tabela em um arquivo de saída.
Não é preciso salvar uma tabela antecipadamente, a menos que você vá usá-la em outro software.
Além disso, ainda é possível decidir salvar a tabela depois de executar o programa, clicando com o botão direito na lista de saídas. </translation>
    </message>
    <message>
        <source>You have to decide upon a file type to write the table or leave the system choose it for you (the default option). </source>
        <translation>É preciso decidir o tipo de arquivo em que a tabela será gravada ou deixar que o sistema o escolha por você (a opção padrão). </translation>
    </message>
    <message>
        <source>You have to decide upon a file type to write the graph or leave the system choose it for you (the default option).</source>
        <translation>É preciso decidir o tipo de arquivo em que o gráfico será gravado ou deixar que o sistema o escolha por você (a opção padrão).</translation>
    </message>
    <message>
        <source>If you want to save the table into an output file, you have to choose a filename to store it.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system to ask for permision to rewrite the file if it already exists. </source>
        <translation>Se quiser salvar a tabela em um arquivo de saída, é preciso escolher um nome de arquivo para armazená-la.
Você pode escrever o nome do arquivo diretamente no campo ou usar o botão à direita para navegar e encontrar o diretório e o nome do arquivo.
A caixa OVERWRITE serve para impedir que o sistema peça permissão para regravar o arquivo se ele já existir. </translation>
    </message>
    <message>
        <source>You have to decide upon a graph format or leave the system choose it for you (the default option).
The default might be established in the graph style files. </source>
        <translation>É preciso decidir o formato do gráfico ou deixar que o sistema o escolha por você (a opção padrão).
O padrão pode ser definido nos arquivos de estilo de gráfico. </translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Pizza</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Age Pyramid</source>
        <translation>Pirâmide etária</translation>
    </message>
</context>
<context>
    <name>Segregation</name>
    <message>
        <source>Select Department / District</source>
        <translation>Selecione o departamento / distrito</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Select Entity</source>
        <translation>Selecione a entidade</translation>
    </message>
    <message>
        <source>Select Variable</source>
        <translation>Selecione a variável</translation>
    </message>
    <message>
        <source>Select Feature</source>
        <translation>Selecione a característica</translation>
    </message>
    <message>
        <source>Indicators to Process</source>
        <translation>Indicadores a processar</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>Índices</translation>
    </message>
    <message>
        <source>First select the minority(ies) to map and an index to map</source>
        <translation>Selecione primeiro a(s) minoria(s) e um índice a mapear</translation>
    </message>
    <message>
        <source>Select Color Palette</source>
        <translation>Selecione a paleta de cores</translation>
    </message>
    <message>
        <source>Number of Classes</source>
        <translation>Número de classes</translation>
    </message>
    <message>
        <source>Classification Type</source>
        <translation>Tipo de classificação</translation>
    </message>
    <message>
        <source>Classify</source>
        <translation>Classificar</translation>
    </message>
    <message>
        <source>Select at least one province, district, area or polygon</source>
        <translation>Selecione pelo menos uma província, distrito, área ou polígono</translation>
    </message>
    <message>
        <source>Define at least one feature you want to map.</source>
        <translation>Defina pelo menos uma característica que deseja mapear.</translation>
    </message>
    <message>
        <source>It is not possible to map the data, because the layer map and the results are not related.</source>
        <translation>Não é possível mapear os dados porque a camada do mapa e os resultados não estão relacionados.</translation>
    </message>
    <message>
        <source>Please, change the vortab map configuration, the output results or select another layer map.</source>
        <translation>Por favor, altere a configuração de mapa do Vortab ou os resultados de saída, ou selecione outra camada do mapa.</translation>
    </message>
    <message>
        <source>The selected features contain invalid data to be added</source>
        <translation>As características selecionadas contêm dados inválidos para somar</translation>
    </message>
    <message>
        <source>The selected feature has not be found in the table results</source>
        <translation>A característica selecionada não foi encontrada nos resultados da tabela</translation>
    </message>
    <message>
        <source>The classification algorithm is not yet implement</source>
        <translation>O algoritmo de classificação ainda não foi implementado</translation>
    </message>
</context>
<context>
    <name>SelectionsTab</name>
    <message>
        <source>selection</source>
        <translation>seleção</translation>
    </message>
    <message>
        <source>Selection default has to be informed because the &apos;Use selection default&apos; checkbox is checked</source>
        <translation>A seleção padrão deve ser informada porque a caixa &apos;Usar a seleção padrão&apos; está marcada</translation>
    </message>
    <message>
        <source>Default selection directory does not exist</source>
        <translation>O diretório da seleção padrão não existe</translation>
    </message>
    <message>
        <source>Locate Selection Files</source>
        <translation>Localizar arquivos de seleção</translation>
    </message>
    <message>
        <source>Selection files</source>
        <translation>Arquivos de seleção</translation>
    </message>
    <message>
        <source>Selection Directories</source>
        <translation>Diretórios de seleções</translation>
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
    <name>ShapeFileViewer</name>
    <message>
        <source>New Map</source>
        <translation>Novo mapa</translation>
    </message>
    <message>
        <source>Open Dataset</source>
        <translation>Abrir conjunto de dados</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Remover camada</translation>
    </message>
    <message>
        <source>Layer Up</source>
        <translation>Subir camada</translation>
    </message>
    <message>
        <source>Layer Down</source>
        <translation>Descer camada</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Fechar tudo</translation>
    </message>
    <message>
        <source>Full Elements</source>
        <translation>Todos os elementos</translation>
    </message>
    <message>
        <source>No Grid Line</source>
        <translation>Sem linhas de grade</translation>
    </message>
    <message>
        <source>SaveCurrent</source>
        <translation>Salvar atual</translation>
    </message>
    <message>
        <source>Save current composition</source>
        <translation>Salvar a composição atual</translation>
    </message>
    <message>
        <source>Save Map</source>
        <translation>Salvar mapa</translation>
    </message>
    <message>
        <source>Save current Map to another file</source>
        <translation>Salvar o mapa atual em outro arquivo</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Adicionar camada</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Desfazer a seleção</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aumentar o zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Diminuir o zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Diminuir o zoom</translation>
    </message>
    <message>
        <source>Zoom to Box</source>
        <translation>Zoom na área</translation>
    </message>
    <message>
        <source>Pan Map</source>
        <translation>Deslocar o mapa</translation>
    </message>
    <message>
        <source>Center Map</source>
        <translation>Centralizar o mapa</translation>
    </message>
    <message>
        <source>Center map on mouse click coordinates</source>
        <translation>Centralizar o mapa nas coordenadas do clique do mouse</translation>
    </message>
    <message>
        <source>Identify Feature</source>
        <translation>Identificar feição</translation>
    </message>
    <message>
        <source>New Text</source>
        <translation>Novo texto</translation>
    </message>
    <message>
        <source>Insert new text</source>
        <translation>Inserir um novo texto</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export to image</source>
        <translation>Exportar para imagem</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiar a imagem para a área de transferência</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Extensão total</translation>
    </message>
    <message>
        <source>Set map to full extent</source>
        <translation>Mostrar o mapa em sua extensão total</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Propriedades do mapa</translation>
    </message>
    <message>
        <source>Zoom original</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom de 100%</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>Show layers manager</source>
        <translation>Mostrar o gerenciador de camadas</translation>
    </message>
    <message>
        <source>Segregation</source>
        <translation>Segregação</translation>
    </message>
    <message>
        <source>Show segregation manager</source>
        <translation>Mostrar o gerenciador de segregação</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Up Layer</source>
        <translation>Subir camada</translation>
    </message>
    <message>
        <source>Up Layer in the List</source>
        <translation>Subir a camada na lista</translation>
    </message>
    <message>
        <source>Down Layer</source>
        <translation>Descer camada</translation>
    </message>
    <message>
        <source>Down Layer in the List</source>
        <translation>Descer a camada na lista</translation>
    </message>
    <message>
        <source>Vortab Config</source>
        <translation>Configuração do Vortab</translation>
    </message>
    <message>
        <source>Vortab Analysis</source>
        <translation>Análise do Vortab</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Create Map</source>
        <translation>Criar mapa</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Coordinate: </source>
        <translation>Coordenada: </translation>
    </message>
    <message>
        <source>Open ESRI Shape File</source>
        <translation>Abrir shapefile</translation>
    </message>
    <message>
        <source>*.shp</source>
        <translation>*.shp</translation>
    </message>
    <message>
        <source>The shape file %1 can not be opened.</source>
        <translation>Não é possível abrir o shapefile %1.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>Imagem PNG</translation>
    </message>
    <message>
        <source>BMP Image</source>
        <translation>Imagem BMP</translation>
    </message>
    <message>
        <source>JPG Image</source>
        <translation>Imagem JPG</translation>
    </message>
    <message>
        <source>The image %1 can not be saved.</source>
        <translation>Não é possível salvar a imagem %1.</translation>
    </message>
    <message>
        <source>The selected Json file contains layers whose shapfile (.shp) can not be found.</source>
        <translation>O arquivo JSON selecionado contém camadas cujo shapefile (.shp) não foi encontrado.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>The map composition colours the layer %1 from the results of this program:</source>
        <translation>A composição de mapa colore a camada %1 com os resultados deste programa:</translation>
    </message>
    <message>
        <source>Run the program?</source>
        <translation>Executar o programa?</translation>
    </message>
    <message>
        <source>VorX Map Files (*.json)</source>
        <translation>Arquivos de mapa VorX (*.json)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Map composition has been modified. Save changes?</source>
        <translation>A composição de mapa foi modificada. Salvar as alterações?</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>The layer %1 was loaded, but %2 of the %3 records of its shape file %4 could not be read, the first of them record %5; they are not drawn.</source>
        <translation>A camada %1 foi carregada, mas %2 dos %3 registros do seu shapefile %4 não puderam ser lidos, o primeiro deles o registro %5; eles não são desenhados.</translation>
    </message>
    <message>
        <source>The layer %1 was loaded, but its attribute table %2 holds %3 records where its shape file holds %4; the records without attributes read as empty.</source>
        <translation>A camada %1 foi carregada, mas sua tabela de atributos %2 tem %3 registros onde seu shapefile tem %4; os registros sem atributos são lidos como vazios.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layers</source>
        <translation>Camadas</translation>
    </message>
</context>
<context>
    <name>StatisticalToolBar</name>
    <message>
        <source>Functions</source>
        <translation>Funções</translation>
    </message>
    <message>
        <source>Output Summary</source>
        <translation>Resumo das saídas</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frequências</translation>
    </message>
    <message>
        <source>Crosstab</source>
        <translation>Tabela cruzada</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Arealist</source>
        <translation>Lista de áreas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>View Output Summary</source>
        <translation>Exibir resumo das saídas</translation>
    </message>
</context>
<context>
    <name>StatisticsGuiBasis</name>
    <message>
        <source>Frequency of </source>
        <translation>Frequência de </translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Table Specifications</source>
        <translation>Especificações da tabela</translation>
    </message>
    <message>
        <source>Run Specifications</source>
        <translation>Especificações de execução</translation>
    </message>
    <message>
        <source>Advanced Specifications</source>
        <translation>Especificações avançadas</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilar</translation>
    </message>
    <message>
        <source>Compile (F5)</source>
        <translation>Compilar (F5)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Run (F9)</source>
        <translation>Executar (F9)</translation>
    </message>
    <message>
        <source>See request in programming language</source>
        <translation>Ver a solicitação em linguagem de programação</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Distribution of</source>
        <translation>Distribuição de</translation>
    </message>
    <message>
        <source>DragDrop variables from the dictionary</source>
        <translation>Arraste variáveis do dicionário</translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation>Excluir os itens selecionados</translation>
    </message>
    <message>
        <source>Move to the row variables</source>
        <translation>Mover para as variáveis de linha</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>Média de</translation>
    </message>
    <message>
        <source>Move to the calculated variables</source>
        <translation>Mover para as variáveis calculadas</translation>
    </message>
    <message>
        <source>Move to the column variables</source>
        <translation>Mover para as variáveis de coluna</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variável</translation>
    </message>
    <message>
        <source>Crossed with</source>
        <translation>Cruzada com</translation>
    </message>
    <message>
        <source>Show more specifications</source>
        <translation>Mostrar mais especificações</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificação</translation>
    </message>
    <message>
        <source>Title         </source>
        <translation>Título        </translation>
    </message>
    <message>
        <source>Optional title for the result</source>
        <translation>Título opcional do resultado</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>Seleção de áreas</translation>
    </message>
    <message>
        <source>File          </source>
        <translation>Arquivo       </translation>
    </message>
    <message>
        <source>Choose one of the available selection files in the list</source>
        <translation>Escolha um dos arquivos de seleção da lista</translation>
    </message>
    <message>
        <source>Delete the Geographic Selection File specification</source>
        <translation>Excluir a especificação do arquivo de seleção geográfica</translation>
    </message>
    <message>
        <source>Choose the Geographic Selection File</source>
        <translation>Escolher o arquivo de seleção geográfica</translation>
    </message>
    <message>
        <source>Inline  </source>
        <translation>Em linha</translation>
    </message>
    <message>
        <source>Choose the entity to use as the INLINE selection</source>
        <translation>Escolha a entidade da seleção INLINE</translation>
    </message>
    <message>
        <source>Entity name and value, for a quick selection. Example COUNTRY6 </source>
        <translation>Nome e valor da entidade, para uma seleção rápida. Exemplo COUNTRY6 </translation>
    </message>
    <message>
        <source>Areabreak</source>
        <translation>Quebra por áreas</translation>
    </message>
    <message>
        <source>Results presented by geographical areas</source>
        <translation>Resultados apresentados por áreas geográficas</translation>
    </message>
    <message>
        <source>Delete the Areabreak specification</source>
        <translation>Excluir a especificação da quebra por áreas</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Universal Filter</source>
        <translation>Filtro universal</translation>
    </message>
    <message>
        <source>Type the filter expression or use the expression builder </source>
        <translation>Digite a expressão do filtro ou use o construtor de expressões </translation>
    </message>
    <message>
        <source>Delete the filter specification</source>
        <translation>Excluir a especificação do filtro</translation>
    </message>
    <message>
        <source>Choose one of the available filters in the list</source>
        <translation>Escolha um dos filtros da lista</translation>
    </message>
    <message>
        <source>Build the Filter expression</source>
        <translation>Construir a expressão do filtro</translation>
    </message>
    <message>
        <source>Weight and Tally</source>
        <translation>Ponderação e contagem</translation>
    </message>
    <message>
        <source>WEIGHT usage</source>
        <translation>Uso de WEIGHT</translation>
    </message>
    <message>
        <source>Overrides the weight usage setting in Preferences</source>
        <translation>Substitui o uso da ponderação das Preferências</translation>
    </message>
    <message>
        <source>Overrides the weight usage setting in preference</source>
        <translation>Substitui o uso da ponderação das preferências</translation>
    </message>
    <message>
        <source>Specific weight</source>
        <translation>Ponderação específica</translation>
    </message>
    <message>
        <source>Auto weight</source>
        <translation>Ponderação automática</translation>
    </message>
    <message>
        <source>No weight</source>
        <translation>Sem ponderação</translation>
    </message>
    <message>
        <source>Type the weight expression or use the expression builder</source>
        <translation>Digite a expressão de ponderação ou use o construtor de expressões</translation>
    </message>
    <message>
        <source>Build the Weight expression</source>
        <translation>Construir a expressão de ponderação</translation>
    </message>
    <message>
        <source>Delete the Weight specification</source>
        <translation>Excluir a especificação de ponderação</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Use a specific tally</source>
        <translation>Usar uma contagem específica</translation>
    </message>
    <message>
        <source>Type the tally expression or use the expression builder</source>
        <translation>Digite a expressão de contagem ou use o construtor de expressões</translation>
    </message>
    <message>
        <source>Build the Tally expression</source>
        <translation>Construir a expressão de contagem</translation>
    </message>
    <message>
        <source>Delete the Tally specification</source>
        <translation>Excluir a especificação de contagem</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>Arquivos de seleção VorX (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Error in INLINE Selection Code</source>
        <translation>Erro no código da seleção INLINE</translation>
    </message>
    <message>
        <source>requires at least one variable</source>
        <translation>requer pelo menos uma variável</translation>
    </message>
    <message>
        <source>The %1 cannot hold a double quote, a line break or a final backslash</source>
        <translation>O %1 não pode conter aspas duplas, quebras de linha nem uma barra invertida final</translation>
    </message>
    <message>
        <source>inline selection code</source>
        <translation>código da seleção em linha</translation>
    </message>
    <message>
        <source>selection file name</source>
        <translation>nome do arquivo de seleção</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODAS</translation>
    </message>
    <message>
        <source>INLINE SELECTION</source>
        <translation>SELEÇÃO EM LINHA</translation>
    </message>
</context>
<context>
    <name>StsAreaContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Visualização rápida</translation>
    </message>
    <message>
        <source>Move variable Up in the list</source>
        <translation>Subir a variável na lista</translation>
    </message>
    <message>
        <source>Move variable Down in the list</source>
        <translation>Descer a variável na lista</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Excluir a variável</translation>
    </message>
    <message>
        <source>Edit Variable</source>
        <translation>Editar a variável</translation>
    </message>
</context>
<context>
    <name>StsAreaList</name>
    <message>
        <source>Easy Table - Arealist</source>
        <translation>Tabela fácil - Lista de áreas</translation>
    </message>
    <message>
        <source>Area List of</source>
        <translation>Lista de áreas de</translation>
    </message>
    <message>
        <source>Arealist of </source>
        <translation>Lista de áreas de </translation>
    </message>
    <message>
        <source>Output Level</source>
        <translation>Nível de saída</translation>
    </message>
    <message>
        <source>Clean the variable list</source>
        <translation>Limpar a lista de variáveis</translation>
    </message>
    <message>
        <source>Move the item up in the list</source>
        <translation>Subir o item na lista</translation>
    </message>
    <message>
        <source>Move the item down in the list</source>
        <translation>Descer o item na lista</translation>
    </message>
    <message>
        <source>Please, only variables belonging to the view level entity or above could be viewed</source>
        <translation>Só podem ser vistas variáveis da entidade do nível de visualização ou das superiores</translation>
    </message>
    <message>
        <source>The output level %1 is no entity of the open dictionary</source>
        <translation>O nível de saída %1 não é uma entidade do dicionário aberto</translation>
    </message>
</context>
<context>
    <name>StsAreaListTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
</context>
<context>
    <name>StsAverage</name>
    <message>
        <source>Easy Table - Average</source>
        <translation>Tabela fácil - Média</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>Média de</translation>
    </message>
    <message>
        <source>Average of </source>
        <translation>Média de </translation>
    </message>
    <message>
        <source>requires at least one variable to be calculated</source>
        <translation>requer pelo menos uma variável a calcular</translation>
    </message>
    <message>
        <source>requires at least one row variable if a column variable is used</source>
        <translation>requer pelo menos uma variável de linha se uma variável de coluna for usada</translation>
    </message>
</context>
<context>
    <name>StsCount</name>
    <message>
        <source>Easy Table - Count</source>
        <translation>Tabela fácil - Contagem</translation>
    </message>
    <message>
        <source>Counting of Elements</source>
        <translation>Contagem de elementos</translation>
    </message>
    <message>
        <source>Count of </source>
        <translation>Contagem de </translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Natural Order</source>
        <translation>Ordem natural</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>At least one entity should exist in the list to execute the Count</source>
        <translation>Deve haver pelo menos uma entidade na lista para executar a contagem</translation>
    </message>
</context>
<context>
    <name>StsCountContextMenu</name>
    <message>
        <source>Move variable Up in the list</source>
        <translation>Subir a variável na lista</translation>
    </message>
    <message>
        <source>Move variable Down in the list</source>
        <translation>Descer a variável na lista</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Excluir a variável</translation>
    </message>
</context>
<context>
    <name>StsCountTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>It is not possible to drag a entity equal to the output level</source>
        <translation>Não é possível arrastar uma entidade igual ao nível de saída</translation>
    </message>
</context>
<context>
    <name>StsCrossTab</name>
    <message>
        <source>Easy Table - Cross Tab</source>
        <translation>Tabela fácil - Tabela cruzada</translation>
    </message>
    <message>
        <source>Crosstab of </source>
        <translation>Tabela cruzada de </translation>
    </message>
    <message>
        <source>requires at least one row variable</source>
        <translation>requer pelo menos uma variável de linha</translation>
    </message>
    <message>
        <source>requires at least one column variable</source>
        <translation>requer pelo menos uma variável de coluna</translation>
    </message>
</context>
<context>
    <name>StsFrequencies</name>
    <message>
        <source>Easy Table - Frequency</source>
        <translation>Tabela fácil - Frequência</translation>
    </message>
</context>
<context>
    <name>StsMaximum</name>
    <message>
        <source>Easy Table - Maximum</source>
        <translation>Tabela fácil - Máximo</translation>
    </message>
    <message>
        <source>Maximum of</source>
        <translation>Máximo de</translation>
    </message>
    <message>
        <source>Maximum of </source>
        <translation>Máximo de </translation>
    </message>
</context>
<context>
    <name>StsMedian</name>
    <message>
        <source>Easy Table - Median</source>
        <translation>Tabela fácil - Mediana</translation>
    </message>
    <message>
        <source>Median of</source>
        <translation>Mediana de</translation>
    </message>
    <message>
        <source>Median of </source>
        <translation>Mediana de </translation>
    </message>
</context>
<context>
    <name>StsMinimum</name>
    <message>
        <source>Easy Table - Minimum</source>
        <translation>Tabela fácil - Mínimo</translation>
    </message>
    <message>
        <source>Minimum of</source>
        <translation>Mínimo de</translation>
    </message>
    <message>
        <source>Minimum of </source>
        <translation>Mínimo de </translation>
    </message>
</context>
<context>
    <name>StsStatistics</name>
    <message>
        <source>Easy Table - Statistics</source>
        <translation>Tabela fácil - Estatísticas</translation>
    </message>
    <message>
        <source>Statistics of </source>
        <translation>Estatísticas de </translation>
    </message>
</context>
<context>
    <name>StsVariableListModel</name>
    <message>
        <source>The entity [ %1 ] cannot be tabulated; drop one of its variables instead</source>
        <translation>A entidade [ %1 ] não pode ser tabulada; solte uma de suas variáveis em vez dela</translation>
    </message>
</context>
<context>
    <name>StsView</name>
    <message>
        <source>Easy Table - View</source>
        <translation>Tabela fácil - Visualização</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>View of </source>
        <translation>Visualização de </translation>
    </message>
</context>
<context>
    <name>StsViewTableModel</name>
    <message>
        <source>Please, only variables belonging to the view level entity or above could be viewed</source>
        <translation>Só podem ser vistas variáveis da entidade do nível de visualização ou das superiores</translation>
    </message>
</context>
<context>
    <name>StylesTab</name>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Choose a table style file</source>
        <translation>Escolha um arquivo de estilo de tabela</translation>
    </message>
    <message>
        <source>Choose a graph style file</source>
        <translation>Escolha um arquivo de estilo de gráfico</translation>
    </message>
    <message>
        <source>Choose a map style file</source>
        <translation>Escolha um arquivo de estilo de mapa</translation>
    </message>
    <message>
        <source>Composition file to be used as the table style</source>
        <translation>Arquivo de composição a ser usado como estilo da tabela</translation>
    </message>
    <message>
        <source>Composition file to be used as the graph style for the table graph</source>
        <translation>Arquivo de composição a ser usado como estilo do gráfico da tabela</translation>
    </message>
    <message>
        <source>Composition file to be used as the map style for the table map</source>
        <translation>Arquivo de composição a ser usado como estilo do mapa da tabela</translation>
    </message>
    <message>
        <source>The Table style file is optional, it sets the way the tables in the program will be formatted.</source>
        <translation>O arquivo de estilo de tabela é opcional; define como as tabelas do programa serão formatadas.</translation>
    </message>
    <message>
        <source>The Graph style file is optional, it sets the way the table graphs in the program will be formatted.</source>
        <translation>O arquivo de estilo de gráfico é opcional; define como os gráficos de tabelas do programa serão formatados.</translation>
    </message>
    <message>
        <source>The Map style file is optional, it sets the way the table maps in the program will be formatted. </source>
        <translation>O arquivo de estilo de mapa é opcional; define como os mapas de tabelas do programa serão formatados. </translation>
    </message>
</context>
<context>
    <name>SumTab</name>
    <message>
        <source>Variable to be Summed</source>
        <translation>Variável a somar</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ] in the </source>
        <translation>Nome de variável inválido [ %1 ] na </translation>
    </message>
    <message>
        <source>expression</source>
        <translation>expressão</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nome de variável inválido [ %1 ]</translation>
    </message>
    <message>
        <source>It is expected a variable from entities under [ %1 ]</source>
        <translation>Espera-se uma variável das entidades abaixo de [ %1 ]</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>A variável não foi encontrada</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>Não é possível usar variáveis do tipo String</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>You can write the expression here, or use the Expression Builder button to help you in writing it.In most cases the expression is just the name of a variable, for example, when you want to sum the income of the persons of each household.If this is the case (using a single variable), you can drag and drop it from the dictionary.You can also use the drag and drop if you are building the expression by yourself.</source>
        <translation>Você pode escrever a expressão aqui ou usar o botão do construtor de expressões para ajudá-lo a escrevê-la. Na maioria dos casos, a expressão é só o nome de uma variável, por exemplo, quando você quer somar a renda das pessoas de cada domicílio. Nesse caso (uma única variável), você pode arrastá-la e soltá-la a partir do dicionário. Também pode arrastar e soltar se estiver construindo a expressão você mesmo.</translation>
    </message>
</context>
<context>
    <name>SwitchTab</name>
    <message>
        <source>Case</source>
        <translation>Caso</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Atribuir</translation>
    </message>
    <message>
        <source>Build a switch expression</source>
        <translation>Construir uma expressão SWITCH</translation>
    </message>
    <message>
        <source>Code for ELSE value</source>
        <translation>Código do valor ELSE</translation>
    </message>
    <message>
        <source>No valid elements in the SWITCH panel</source>
        <translation>Não há elementos válidos no painel SWITCH</translation>
    </message>
    <message>
        <source>Invalid CASE clause in the SWITCH panel</source>
        <translation>Cláusula CASE inválida no painel SWITCH</translation>
    </message>
    <message>
        <source>Invalid ASSING clause in the SWITCH panel</source>
        <translation>Cláusula ASSIGN inválida no painel SWITCH</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Remover da lista o elemento selecionado</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Limpar todos os elementos da lista</translation>
    </message>
    <message>
        <source>ELSE</source>
        <translation>ELSE</translation>
    </message>
    <message>
        <source>Set ELSE value</source>
        <translation>Definir o valor ELSE</translation>
    </message>
    <message>
        <source>Enter here the test and assignment clauses</source>
        <translation>Informe aqui as cláusulas de teste e de atribuição</translation>
    </message>
    <message>
        <source>The Expression Builder can help you in writing any expression.
It will call the expression builder form, where you will be able to write an expression using mainly the mouse point and click.</source>
        <translation>O construtor de expressões pode ajudá-lo a escrever qualquer expressão.
Ele abre a janela do construtor de expressões, onde você pode escrever uma expressão usando principalmente o mouse, apontando e clicando.</translation>
    </message>
    <message>
        <source>You can use a fall through value to assign all the incoming values that did not satisfy any INCASE expression. </source>
        <translation>Você pode usar um valor residual para atribuir todos os valores recebidos que não satisfizeram nenhuma expressão INCASE. </translation>
    </message>
    <message>
        <source>The SWITCH is a set of INCASE - ASSIGN combination clauses.
Each line in the grid is a SWITCH element, the first column is the INCASE expression, while the second column is the ASSIGN expression.
You can have as many lines as needed in a SWITCH command. You can add, remove or clear the entire SWITCH grid.
The INCASE expression works like a filter, if it is satisfied, the corresponding ASSIGN expression is executed. </source>
        <translation>O SWITCH é um conjunto de combinações de cláusulas INCASE - ASSIGN.
Cada linha da grade é um elemento SWITCH; a primeira coluna é a expressão INCASE e a segunda coluna é a expressão ASSIGN.
Um comando SWITCH pode ter quantas linhas forem necessárias. Você pode adicionar, remover ou limpar a grade SWITCH inteira.
A expressão INCASE funciona como um filtro: se for satisfeita, a expressão ASSIGN correspondente é executada. </translation>
    </message>
</context>
<context>
    <name>TabOpTab</name>
    <message>
        <source>Table Expression</source>
        <translation>Expressão de tabelas</translation>
    </message>
    <message>
        <source>Build a table expression</source>
        <translation>Construir uma expressão de tabelas</translation>
    </message>
    <message>
        <source>Clear the table expression</source>
        <translation>Limpar a expressão de tabelas</translation>
    </message>
    <message>
        <source>Write the table expression or use the button to build one</source>
        <translation>Escreva a expressão de tabelas ou use o botão para construí-la</translation>
    </message>
</context>
<context>
    <name>TabbedEditor</name>
    <message>
        <source>Auto indentation</source>
        <translation>Recuo automático</translation>
    </message>
    <message>
        <source>Apply to all open and future tabs?</source>
        <translation>Aplicar a todas as abas abertas e futuras?</translation>
    </message>
    <message>
        <source>Word wrapping</source>
        <translation>Quebra de linha</translation>
    </message>
    <message>
        <source>Apply to all tabs?</source>
        <translation>Aplicar a todas as abas?</translation>
    </message>
    <message>
        <source>Font change</source>
        <translation>Mudança de fonte</translation>
    </message>
</context>
<context>
    <name>TableAssistantWindow</name>
    <message>
        <source>TABLE Assistant_</source>
        <translation>Assistente TABLE_</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Define filter</source>
        <translation>Definir o filtro</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Set Presentation for the Table</source>
        <translation>Definir a apresentação da tabela</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>Set Styles for the Table</source>
        <translation>Definir os estilos da tabela</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Set Save for the Table</source>
        <translation>Definir o salvamento da tabela</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written between double quotes</source>
        <translation>O texto [ %1 ] não pode ser escrito entre aspas duplas</translation>
    </message>
</context>
<context>
    <name>TableCentralWidget</name>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>New variable name</source>
        <translation>Nome da nova variável</translation>
    </message>
    <message>
        <source>As</source>
        <translation>Como</translation>
    </message>
    <message>
        <source>Define scheme</source>
        <translation>Esquema de definição</translation>
    </message>
    <message>
        <source>This field is optional, used to define the table name. It has to be an alphanumeric string,starting with a letter, no intervening blanks, nor special characters.It will identify the table in the output index to show the table results on the screen. It is also used if you need to refer to the table in another command.</source>
        <translation>Este campo é opcional e serve para definir o nome da tabela. Deve ser uma sequência alfanumérica que começa com uma letra, sem espaços nem caracteres especiais. Ele identifica a tabela no índice de saídas para mostrar os resultados da tabela na tela. Também é usado se você precisar fazer referência à tabela em outro comando.</translation>
    </message>
    <message>
        <source>The Table Type determines how it will be calculated.This choice is the most important part of the definition. There are several methods to produce, the most common ones are the FREQUENCY and the AREALIST.All the table types but the AREALIST are indeed TABLES as in a crosstabulation, while the AREALIST is a list of cases. All the TABLEs (with the exception of the STATS type) are multidimensional (any number of dimensions from 1 to N).</source>
        <translation>O tipo de tabela determina como ela é calculada. Essa escolha é a parte mais importante da definição. Há vários métodos de produção; os mais comuns são FREQUENCY e AREALIST. Todos os tipos de tabela, exceto AREALIST, são de fato TABELAS, como num cruzamento de variáveis, enquanto AREALIST é uma lista de casos. Todas as TABELAS (com exceção do tipo STATS) são multidimensionais (qualquer número de dimensões, de 1 a N).</translation>
    </message>
    <message>
        <source>FREQUENCY - An absolute distribution produced by a crosstabulation of one or more variables, for example, SEX by LITERACY.</source>
        <translation>FREQUENCY - Uma distribuição absoluta produzida pelo cruzamento de uma ou mais variáveis, por exemplo, SEXO por ALFABETIZAÇÃO.</translation>
    </message>
    <message>
        <source>AREALIST - A list of cases (observations) of an entity, with a column for each variable in the list.</source>
        <translation>AREALIST - Uma lista de casos (observações) de uma entidade, com uma coluna para cada variável da lista.</translation>
    </message>
    <message>
        <source>AVERAGE - The average value of a quantitative variable, controlled by any number of variables (from 0 to N).</source>
        <translation>AVERAGE - O valor médio de uma variável quantitativa, controlado por qualquer número de variáveis (de 0 a N).</translation>
    </message>
    <message>
        <source>MEDIAN - Same as AVERAGE, but calculating the Median.</source>
        <translation>MEDIAN - Igual a AVERAGE, mas calcula a mediana.</translation>
    </message>
    <message>
        <source>SUM - Same as AVERAGE, but calculating the Sum.</source>
        <translation>SUM - Igual a AVERAGE, mas calcula a soma.</translation>
    </message>
    <message>
        <source>MINIMUM - Same as SUM, but calculating the Minimum.</source>
        <translation>MINIMUM - Igual a SUM, mas calcula o mínimo.</translation>
    </message>
    <message>
        <source>MAXIMUM - Same as MINIMUM, but calculates the Maximum instead.</source>
        <translation>MAXIMUM - Igual a MINIMUM, mas calcula o máximo.</translation>
    </message>
    <message>
        <source>STATS - A single dimension table with the most used statistics of a variable.</source>
        <translation>STATS - Uma tabela de uma só dimensão com as estatísticas mais usadas de uma variável.</translation>
    </message>
    <message>
        <source>GINI - Calculate the concentration Gini number of a quantitative variable, controlled or not by any other variables.</source>
        <translation>GINI - Calcula o índice de concentração de Gini de uma variável quantitativa, controlado ou não por outras variáveis.</translation>
    </message>
    <message>
        <source>QUANTILE - Calculate the deciles, centiles, or any division of the variable value spectrum.</source>
        <translation>QUANTILE - Calcula os decis, centis ou qualquer divisão do espectro de valores da variável.</translation>
    </message>
    <message>
        <source>VIEW - A list of cases (observations) showing the variables of any entity (even the not selectable), for consulting purposes, cannot be exported.</source>
        <translation>VIEW - Uma lista de casos (observações) que mostra as variáveis de qualquer entidade (mesmo as não selecionáveis), para consulta; não pode ser exportada.</translation>
    </message>
    <message>
        <source>TABOP - Operates an expression composed of table names, operators and numeric constants.</source>
        <translation>TABOP - Opera uma expressão composta por nomes de tabelas, operadores e constantes numéricas.</translation>
    </message>
    <message>
        <source>TABLIST - A list of previous one dimension tables, with a column for each table in the list.</source>
        <translation>TABLIST - Uma lista de tabelas de uma dimensão anteriores, com uma coluna para cada tabela da lista.</translation>
    </message>
</context>
<context>
    <name>TableListTableTab</name>
    <message>
        <source>Add a new item in the list</source>
        <translation>Adicionar um novo item à lista</translation>
    </message>
    <message>
        <source>Remove the selected item from the list</source>
        <translation>Remover da lista o item selecionado</translation>
    </message>
    <message>
        <source>Clear all items in the list</source>
        <translation>Limpar todos os itens da lista</translation>
    </message>
    <message>
        <source>Move the item up in the list</source>
        <translation>Mover o item para cima na lista</translation>
    </message>
    <message>
        <source>Move the item down in the list</source>
        <translation>Mover o item para baixo na lista</translation>
    </message>
    <message>
        <source>Drag the tables you want to list from the Command Editor</source>
        <translation>Arraste do editor de comandos as tabelas que deseja listar</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabelas</translation>
    </message>
    <message>
        <source>There should have at least one element in the table list.</source>
        <translation>Deve haver pelo menos um elemento na lista de tabelas.</translation>
    </message>
    <message>
        <source>tableName_%1</source>
        <translation>nomeTabela_%1</translation>
    </message>
    <message>
        <source>The TABLELIST presents a list of tables, each column will show the values of a table in this tablelist.The tables in the list are referred by its table name, they must be previously defined in the program, and must have a single dimension.You can drag the table names from the Command Editor. You can combine frequencies, averages, medians, etc. Each one of the categories of the variables referred by the tables in the list will be a line in the output. </source>
        <translation>O TABLELIST apresenta uma lista de tabelas; cada coluna mostra os valores de uma tabela desta lista. As tabelas da lista são indicadas pelo nome; devem ter sido definidas antes no programa e devem ter uma única dimensão. Você pode arrastar os nomes das tabelas a partir do editor de comandos. É possível combinar frequências, médias, medianas etc. Cada uma das categorias das variáveis indicadas pelas tabelas da lista será uma linha na saída. </translation>
    </message>
</context>
<context>
    <name>TableStyleTab</name>
    <message>
        <source>table style file</source>
        <translation>arquivo de estilo de tabela</translation>
    </message>
    <message>
        <source>Use Default Table Style</source>
        <translation>Usar o estilo de tabela padrão</translation>
    </message>
    <message>
        <source>Use the table style default when producing a table</source>
        <translation>Usar o estilo de tabela padrão ao produzir uma tabela</translation>
    </message>
    <message>
        <source>Table Style Files</source>
        <translation>Arquivos de estilo de tabela</translation>
    </message>
</context>
<context>
    <name>TableStylesButtonMenu</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>New table style</source>
        <translation>Novo estilo de tabela</translation>
    </message>
    <message>
        <source>Open table style</source>
        <translation>Abrir um estilo de tabela</translation>
    </message>
</context>
<context>
    <name>TablesPage</name>
    <message>
        <source>Separator:</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apóstrofo</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Show codes and labels</source>
        <translation>Mostrar códigos e rótulos</translation>
    </message>
    <message>
        <source>Show both codes and labels in the table categories</source>
        <translation>Mostrar os códigos e os rótulos nas categorias da tabela</translation>
    </message>
    <message>
        <source>Total on first row and column</source>
        <translation>Total na primeira linha e coluna</translation>
    </message>
    <message>
        <source>Normally the table totals are presented below the last row and after the last column</source>
        <translation>Normalmente os totais da tabela ficam abaixo da última linha e após a última coluna</translation>
    </message>
    <message>
        <source>Omit missing values</source>
        <translation>Omitir os valores faltantes</translation>
    </message>
    <message>
        <source>Do not show the missing and not applicable information in the tables</source>
        <translation>Não mostrar nas tabelas as informações faltantes e não aplicáveis</translation>
    </message>
    <message>
        <source>Omit Summary</source>
        <translation>Omitir o resumo</translation>
    </message>
    <message>
        <source>In an Areabreak, do not present the Total Summary</source>
        <translation>Em um Areabreak, não apresentar o resumo total</translation>
    </message>
    <message>
        <source>Omit Title</source>
        <translation>Omitir o título</translation>
    </message>
    <message>
        <source>Do not show the table title elements</source>
        <translation>Não mostrar os elementos do título da tabela</translation>
    </message>
    <message>
        <source>Arealist and View</source>
        <translation>Arealist e View</translation>
    </message>
    <message>
        <source>Maximum Number of Cases</source>
        <translation>Número máximo de casos</translation>
    </message>
    <message>
        <source>Maximum number of rows to be shown in an Arealist or View</source>
        <translation>Número máximo de linhas exibidas em um Arealist ou View</translation>
    </message>
    <message>
        <source>Decimal Point Presentation</source>
        <translation>Apresentação do separador decimal</translation>
    </message>
    <message>
        <source>Choose the default presentation for the decimal point in the real values</source>
        <translation>Escolha a apresentação padrão do separador decimal dos valores reais</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Decimal point is a period</source>
        <translation>O separador decimal é um ponto</translation>
    </message>
    <message>
        <source>Decimal point is a comma</source>
        <translation>O separador decimal é uma vírgula</translation>
    </message>
</context>
<context>
    <name>TfrmDictionary</name>
    <message>
        <source>Variables</source>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Dictionary Loaded</source>
        <translation>Dicionário carregado</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Dicionário inválido</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Erro ao validar o dicionário:</translation>
    </message>
    <message>
        <source>Dictionary has been modified. Save modifications?</source>
        <translation>O dicionário foi modificado. Salvar as modificações?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>The dictionary could not be written to [%1].</source>
        <translation>Não foi possível gravar o dicionário em [%1].</translation>
    </message>
</context>
<context>
    <name>TfrmProject</name>
    <message>
        <source>The selected project file does not exist.</source>
        <translation>O arquivo de projeto selecionado não existe.</translation>
    </message>
    <message>
        <source>The selected file is an empty json file.</source>
        <translation>O arquivo selecionado é um arquivo json vazio.</translation>
    </message>
    <message>
        <source>The selected file is not defined as project.</source>
        <translation>O arquivo selecionado não está definido como projeto.</translation>
    </message>
    <message>
        <source>The file structure is wrong and it does not define a project.</source>
        <translation>A estrutura do arquivo está errada e não define um projeto.</translation>
    </message>
    <message>
        <source>Please, verify the json file structure.</source>
        <translation>Por favor, verifique a estrutura do arquivo json.</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1 at line %2, column %3.</source>
        <translation>O arquivo selecionado não é um JSON válido: %1 na linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>the project schema cannot be loaded</source>
        <translation>não é possível carregar o esquema de projetos</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>não é possível abri-lo: %1</translation>
    </message>
    <message>
        <source>it declares a document type (DTD) with its own entities, which a project never holds; such entities could read other files or grow without end, so the file is not read</source>
        <translation>ele declara um tipo de documento (DTD) com entidades próprias, que um projeto nunca contém; essas entidades poderiam ler outros arquivos ou crescer sem fim, por isso o arquivo não é lido</translation>
    </message>
    <message>
        <source>it is not a project of this format: %1</source>
        <translation>não é um projeto deste formato: %1</translation>
    </message>
    <message>
        <source>it holds no project element</source>
        <translation>não contém nenhum elemento de projeto</translation>
    </message>
</context>
<context>
    <name>TfrmProperties</name>
    <message>
        <source>Entity Properties</source>
        <translation>Propriedades da entidade</translation>
    </message>
    <message>
        <source>Variable Properties</source>
        <translation>Propriedades da variável</translation>
    </message>
    <message>
        <source>Add a new row in the category table</source>
        <translation>Adicionar uma linha à tabela de categorias</translation>
    </message>
    <message>
        <source>Copy the category table of the variable</source>
        <translation>Copiar a tabela de categorias da variável</translation>
    </message>
    <message>
        <source>Paste the category table copied from another variable into the current one.</source>
        <translation>Colar na variável atual a tabela de categorias copiada de outra variável.</translation>
    </message>
    <message>
        <source>Remove the active row form the category table</source>
        <translation>Remover a linha ativa da tabela de categorias</translation>
    </message>
    <message>
        <source>Clear all information in the category table</source>
        <translation>Apagar todas as informações da tabela de categorias</translation>
    </message>
</context>
<context>
    <name>TreeViewContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Visualização rápida</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Selectable</source>
        <translation>Selecionável</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Hide All Variables</source>
        <translation>Ocultar todas as variáveis</translation>
    </message>
    <message>
        <source>Unhide All Variables</source>
        <translation>Mostrar todas as variáveis</translation>
    </message>
</context>
<context>
    <name>UtilMaps</name>
    <message>
        <source>Equal Intervals</source>
        <translation>Intervalos iguais</translation>
    </message>
    <message>
        <source>Quantiles</source>
        <translation>Quantis</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Valores únicos</translation>
    </message>
    <message>
        <source>Minority</source>
        <translation>Minoria</translation>
    </message>
    <message>
        <source>Majority</source>
        <translation>Maioria</translation>
    </message>
    <message>
        <source>Majority weight</source>
        <translation>Peso da maioria</translation>
    </message>
    <message>
        <source>Weight difference</source>
        <translation>Diferença de peso</translation>
    </message>
    <message>
        <source>Absolute difference</source>
        <translation>Diferença absoluta</translation>
    </message>
    <message>
        <source>Minority percentage</source>
        <translation>Percentual da minoria</translation>
    </message>
    <message>
        <source>Select at least one dictionary</source>
        <translation>Selecione pelo menos um dicionário</translation>
    </message>
    <message>
        <source>The program gave no output</source>
        <translation>O programa não produziu nenhuma saída</translation>
    </message>
</context>
<context>
    <name>VariableDetails</name>
    <message>
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Serch for the input data file</source>
        <translation>Procurar o arquivo de dados de entrada</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
</context>
<context>
    <name>VariableDiccionaryModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
</context>
<context>
    <name>VariablesContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Visualização rápida</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Mark hidden</source>
        <translation>Marcar como oculta</translation>
    </message>
    <message>
        <source>Unmark hidden</source>
        <translation>Desmarcar como oculta</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Em branco</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educação</translation>
    </message>
    <message>
        <source>Fecundity</source>
        <translation>Fecundidade</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Item variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto do item de variável &lt;/b&gt; </translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Erro %s ao enviar o evento</translation>
    </message>
    <message>
        <source>Confirmation screen</source>
        <translation>Tela de confirmação</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variable(s)?</source>
        <translation>Tem certeza de que deseja excluir a(s) variável(is)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Statistics variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto de estatísticas da variável &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: View variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto de visualização da variável &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Mark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto para marcar a variável como oculta &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Unmark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto para desmarcar a variável como oculta &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group Frequency variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto de frequência do grupo de variáveis &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group Statisitcs variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto de estatísticas do grupo de variáveis &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group View variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto de visualização do grupo de variáveis &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group Mark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto para marcar o grupo de variáveis como oculto &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group unmark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto para desmarcar o grupo de variáveis como oculto &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Blank variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto do grupo de variáveis Em branco &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Basic variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto do grupo de variáveis Básico &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Education variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto do grupo de variáveis Educação &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Fecundity variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto do grupo de variáveis Fecundidade &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Work variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Em construção: menu de contexto do grupo de variáveis Trabalho &lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ViewTableTab</name>
    <message>
        <source>View Level</source>
        <translation>Nível da visão</translation>
    </message>
    <message>
        <source>Define the Entity for the View</source>
        <translation>Defina a entidade da visão</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>Clear the variables list</source>
        <translation>Limpar a lista de variáveis</translation>
    </message>
    <message>
        <source>DragDrop variables from the Dictionary or the Command Editor</source>
        <translation>Arraste variáveis do dicionário ou do editor de comandos</translation>
    </message>
    <message>
        <source>Table requires at least one variable in the Variable list</source>
        <translation>A tabela requer pelo menos uma variável na lista de variáveis</translation>
    </message>
    <message>
        <source>Drag and drop the variables you want to view; the list needs at least one of them. The variables should belong to the view level entity or above</source>
        <translation>Arraste e solte as variáveis que deseja visualizar; a lista precisa de pelo menos uma. As variáveis devem pertencer à entidade do nível da visão ou às superiores</translation>
    </message>
    <message>
        <source>You have to choose the entity for the VIEW.Only variables belonging to this entity could be viewed.</source>
        <translation>Escolha a entidade da VIEW. Só podem ser vistas variáveis desta entidade.</translation>
    </message>
</context>
<context>
    <name>VorProjectFeature</name>
    <message>
        <source>Load Last Program</source>
        <translation>Carregar o último programa</translation>
    </message>
    <message>
        <source>Load the last used program when loading the project</source>
        <translation>Carregar o último programa usado ao abrir o projeto</translation>
    </message>
    <message>
        <source>Add a new row to the %1 directory table</source>
        <translation>Adicionar uma linha à tabela de diretórios de %1</translation>
    </message>
    <message>
        <source>Locate a directory for the active row in the %1 directory table</source>
        <translation>Localizar um diretório para a linha ativa da tabela de diretórios de %1</translation>
    </message>
    <message>
        <source>Call the Expression Builder to help in writting the Filter expression</source>
        <translation>Chamar o construtor de expressões para escrever a expressão do filtro</translation>
    </message>
    <message>
        <source>Remove the active row from the %1 directory table</source>
        <translation>Remover a linha ativa da tabela de diretórios de %1</translation>
    </message>
    <message>
        <source>Clear all information in the %1 directory table</source>
        <translation>Limpar toda a tabela de diretórios de %1</translation>
    </message>
    <message>
        <source>Move the entry up in the list</source>
        <translation>Subir a entrada na lista</translation>
    </message>
    <message>
        <source>Move the entry down in the list</source>
        <translation>Descer a entrada na lista</translation>
    </message>
    <message>
        <source>Edit the entry</source>
        <translation>Editar a entrada</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Label (free text) and location of %1 to be associated with the project</source>
        <translation>Rótulo (texto livre) e local de %1 a associar ao projeto</translation>
    </message>
    <message>
        <source>Use Default Selection</source>
        <translation>Usar a seleção padrão</translation>
    </message>
    <message>
        <source>Use the default selection when calling a new program or the Easies</source>
        <translation>Usar a seleção padrão ao chamar um novo programa ou os indicadores fáceis</translation>
    </message>
    <message>
        <source>Default Selection</source>
        <translation>Seleção padrão</translation>
    </message>
    <message>
        <source>Default selection to be used when calling a new program or the Easies</source>
        <translation>Seleção padrão ao chamar um novo programa ou os indicadores fáceis</translation>
    </message>
    <message>
        <source>Locate a selection file to be used as the project&apos;s default selection</source>
        <translation>Localizar um arquivo de seleção como seleção padrão do projeto</translation>
    </message>
    <message>
        <source>Table Style Default</source>
        <translation>Estilo de tabela padrão</translation>
    </message>
    <message>
        <source>The input directory is not valid</source>
        <translation>O diretório informado não é válido</translation>
    </message>
    <message>
        <source>The maximum elements number has been reached</source>
        <translation>O número máximo de elementos foi atingido</translation>
    </message>
    <message>
        <source>Please, you have to input first the reference field before locating a file</source>
        <translation>Por favor, informe primeiro a referência antes de localizar um arquivo</translation>
    </message>
    <message>
        <source>Please, you have to input first a working directory in general tab before locating a file</source>
        <translation>Por favor, informe primeiro um diretório de trabalho na aba Geral antes de localizar um arquivo</translation>
    </message>
    <message>
        <source>Locate the proper directory</source>
        <translation>Localizar o diretório adequado</translation>
    </message>
    <message>
        <source>The reference and location data table of %1 is incomplete</source>
        <translation>A tabela de referências e locais de %1 está incompleta</translation>
    </message>
</context>
<context>
    <name>VorProjectModel</name>
    <message>
        <source>Save VorX Project file</source>
        <translation>Salvar o arquivo de projeto VorX</translation>
    </message>
    <message>
        <source>VorX Project </source>
        <translation>Projeto VorX </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>O arquivo %1 já existe. Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>VorVariablesTableView</name>
    <message>
        <source>Filter...</source>
        <translation>Filtro...</translation>
    </message>
    <message>
        <source>Enter a filter term, you can filter by name, alias, group, label or tag</source>
        <translation>Digite um termo de filtro; é possível filtrar por nome, alias, grupo, rótulo ou marca</translation>
    </message>
    <message>
        <source>Confirmation screen</source>
        <translation>Tela de confirmação</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variable(s)?</source>
        <translation>Tem certeza de que deseja excluir a(s) variável(is)?</translation>
    </message>
    <message>
        <source>Under construction: whether a variable can be deleted, and how, is still to be settled</source>
        <translation>Em construção: ainda falta definir se uma variável pode ser excluída e como</translation>
    </message>
</context>
<context>
    <name>VortabMapAnalysis</name>
    <message>
        <source>It is not possible to map the data, because the layer map and the selected entity are not related.</source>
        <translation>Não é possível mapear os dados porque a camada do mapa e a entidade selecionada não estão relacionadas.</translation>
    </message>
    <message>
        <source>Please, change the vortab map configuration or select another layer map.</source>
        <translation>Por favor, altere a configuração de mapa do Vortab ou selecione outra camada do mapa.</translation>
    </message>
    <message>
        <source>It is not possible to map the data, because the layer map and the results are not related.</source>
        <translation>Não é possível mapear os dados porque a camada do mapa e os resultados não estão relacionados.</translation>
    </message>
    <message>
        <source>Please, change the vortab map configuration, the output results or select another layer map.</source>
        <translation>Por favor, altere a configuração de mapa do Vortab ou os resultados de saída, ou selecione outra camada do mapa.</translation>
    </message>
    <message>
        <source>Layer attributes</source>
        <translation>Atributos da camada</translation>
    </message>
    <message>
        <source>Configured Entity</source>
        <translation>Entidade configurada</translation>
    </message>
    <message>
        <source>Vortab Analysis</source>
        <translation>Análise do Vortab</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Campo:</translation>
    </message>
    <message>
        <source>Define the group you want to map.</source>
        <translation>Defina o grupo que deseja mapear.</translation>
    </message>
    <message>
        <source>Define the classification type you want to use.</source>
        <translation>Defina o tipo de classificação que deseja usar.</translation>
    </message>
    <message>
        <source>Define the field you want to map.</source>
        <translation>Defina o campo que deseja mapear.</translation>
    </message>
</context>
<context>
    <name>VortabMapConfig</name>
    <message>
        <source>Join Database and Map</source>
        <translation>Unir banco de dados e mapa</translation>
    </message>
    <message>
        <source>Links to Vortab Database</source>
        <translation>Vínculos com o banco de dados do Vortab</translation>
    </message>
    <message>
        <source>Map Key</source>
        <translation>Chave do mapa</translation>
    </message>
    <message>
        <source>Vortab Entity</source>
        <translation>Entidade do Vortab</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>VortabxSelectorFile</name>
    <message>
        <source>VorX File Selection</source>
        <translation>Seleção de arquivos VorX</translation>
    </message>
    <message>
        <source>Filename field must not be blank in order to save a file</source>
        <translation>O campo do nome do arquivo não deve estar vazio para salvar um arquivo</translation>
    </message>
    <message>
        <source>The File Name field must contain a file</source>
        <translation>O campo do nome do arquivo deve conter um arquivo</translation>
    </message>
    <message>
        <source>Filename field must not be blank in order to be preview</source>
        <translation>O campo do nome do arquivo não deve estar vazio para a pré-visualização</translation>
    </message>
    <message>
        <source>The file is corrupt and can not be read</source>
        <translation>O arquivo está corrompido e não pode ser lido</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>Arquivos de seleção VorX (*.json)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Diretórios</translation>
    </message>
    <message>
        <source>Choose the directory from which you want to select the file</source>
        <translation>Escolha o diretório do qual deseja selecionar o arquivo</translation>
    </message>
    <message>
        <source>Click in the file you want to select (or double click to load it directly)</source>
        <translation>Clique no arquivo que deseja selecionar (ou clique duas vezes para carregá-lo diretamente)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Type the file name or use the Outside Project button</source>
        <translation>Digite o nome do arquivo ou use o botão Fora do projeto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Accept the selection</source>
        <translation>Aceitar a seleção</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the selection</source>
        <translation>Cancelar a seleção</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Preview the file contents</source>
        <translation>Visualizar o conteúdo do arquivo</translation>
    </message>
    <message>
        <source>Outside Project</source>
        <translation>Fora do projeto</translation>
    </message>
    <message>
        <source>Select a file which is not stored in one of the project directories</source>
        <translation>Selecionar um arquivo que não está em um dos diretórios do projeto</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Localizar arquivos de seleção</translation>
    </message>
    <message>
        <source>Locate Program Files</source>
        <translation>Localizar arquivos de programa</translation>
    </message>
    <message>
        <source>VorX Program Files (*.spc)</source>
        <translation>Arquivos de programa VorX (*.spc)</translation>
    </message>
    <message>
        <source>Locate Map Files</source>
        <translation>Localizar arquivos de mapa</translation>
    </message>
    <message>
        <source>VorX Map Files (*.json)</source>
        <translation>Arquivos de mapa VorX (*.json)</translation>
    </message>
    <message>
        <source>Locate Selection Files</source>
        <translation>Localizar arquivos de seleção</translation>
    </message>
    <message>
        <source>Locate Map files</source>
        <translation>Localizar arquivos de mapa</translation>
    </message>
    <message>
        <source>Locate Execute files</source>
        <translation>Localizar arquivos Execute</translation>
    </message>
</context>
<context>
    <name>WdEntityProperties</name>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Code Variable</source>
        <translation>Variável de código</translation>
    </message>
    <message>
        <source>Geo Code Size</source>
        <translation>Tamanho do código geográfico</translation>
    </message>
    <message>
        <source>Is Selectable</source>
        <translation>É selecionável</translation>
    </message>
    <message>
        <source>Label Variable</source>
        <translation>Variável de rótulo</translation>
    </message>
    <message>
        <source>Weight Variable</source>
        <translation>Variável de ponderação</translation>
    </message>
    <message>
        <source>Total Count</source>
        <translation>Contagem total</translation>
    </message>
    <message>
        <source>Is Virtual</source>
        <translation>É virtual</translation>
    </message>
    <message>
        <source>Pointer File</source>
        <translation>Arquivo de ponteiros</translation>
    </message>
    <message>
        <source>Found on Disk</source>
        <translation>Encontrado no disco</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>SensitiveEntity</source>
        <translation>Entidade sensível</translation>
    </message>
</context>
<context>
    <name>WdVariableProperties</name>
    <message>
        <source>Variable Label</source>
        <translation>Rótulo da variável</translation>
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
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Variable Categories</source>
        <translation>Categorias da variável</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Sensitive Variable</source>
        <translation>Variável sensível</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>No applicable</source>
        <translation>Não aplicável</translation>
    </message>
    <message>
        <source>Missing value</source>
        <translation>Valor ausente</translation>
    </message>
    <message>
        <source>Vortab native file format</source>
        <translation>Formato de arquivo nativo do Vortab</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Found on Disk</source>
        <translation>Encontrado no disco</translation>
    </message>
    <message>
        <source>Technical Spec.</source>
        <translation>Especificação técnica</translation>
    </message>
</context>
<context>
    <name>WeightAssistantWidget</name>
    <message>
        <source>Weight</source>
        <translation>Ponderação</translation>
    </message>
    <message>
        <source>Set weight</source>
        <translation>Definir a ponderação</translation>
    </message>
    <message>
        <source>Build a weight expression</source>
        <translation>Construir uma expressão de ponderação</translation>
    </message>
    <message>
        <source>Clear the weight expression</source>
        <translation>Limpar a expressão de ponderação</translation>
    </message>
    <message>
        <source>Write the weight expression or use the button to build one</source>
        <translation>Escreva a expressão de ponderação ou use o botão para construí-la</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nome de variável inválido [ %1 ]</translation>
    </message>
    <message>
        <source> in the [WEIGHT] expression
</source>
        <translation> na expressão [WEIGHT]
</translation>
    </message>
    <message>
        <source>It is expected a variable from entities over [ %1 ]</source>
        <translation>Espera-se uma variável das entidades acima de [ %1 ]</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>A variável não foi encontrada</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String as weight</source>
        <translation>Não é possível usar variáveis do tipo String como ponderação</translation>
    </message>
    <message>
        <source>This field is used when you need to add a weight in your calculations, for example, in sample surveys, and the database was not defined as having an automatic weighting (or this option is not active in Preferences).In most cases the expression is the name of a single variable (the weighting variable), which can be stated by dragging and dropping it from the dictionary, or writing it directly. </source>
        <translation>Este campo é usado quando é preciso acrescentar uma ponderação aos cálculos, por exemplo, em pesquisas amostrais, e o banco de dados não foi definido com ponderação automática (ou essa opção não está ativa nas Preferências). Na maioria dos casos, a expressão é o nome de uma única variável (a variável de ponderação), que pode ser indicada arrastando-a e soltando-a a partir do dicionário ou escrevendo-a diretamente. </translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Tile vertical</source>
        <translation>Lado a lado vertical</translation>
    </message>
    <message>
        <source>Tile horizontal</source>
        <translation>Lado a lado horizontal</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascata</translation>
    </message>
    <message>
        <source>Minimize All</source>
        <translation>Minimizar tudo</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Organizar ícones</translation>
    </message>
</context>
<context>
    <name>XmlDicxDictionary</name>
    <message>
        <source>Error by opening the dictionary file</source>
        <translation>Erro ao abrir o arquivo de dicionário</translation>
    </message>
    <message>
        <source>Error opening dictionary [%1]</source>
        <translation>Erro ao abrir o dicionário [%1]</translation>
    </message>
    <message>
        <source>The files relocation for *.dicx files is not yet supported in VorX</source>
        <translation>A realocação de arquivos de arquivos *.dicx ainda não é suportada no VorX</translation>
    </message>
</context>
<context>
    <name>XmlDicxFileItem</name>
    <message>
        <source>File [%2] not found</source>
        <translation>Arquivo [%2] não encontrado</translation>
    </message>
    <message>
        <source>Do you want to located?</source>
        <translation>Deseja localizá-lo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>sortOrderForm</name>
    <message>
        <source>Vraiables order</source>
        <translation>Ordem das variáveis</translation>
    </message>
    <message>
        <source>Change order</source>
        <translation>Mudar a ordem</translation>
    </message>
    <message>
        <source>Orden</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
</context>
<context>
    <name>tableStyleForm</name>
    <message>
        <source>Variables order</source>
        <translation>Ordem das variáveis</translation>
    </message>
    <message>
        <source>Zeros</source>
        <translation>Zeros</translation>
    </message>
    <message>
        <source>Default Report</source>
        <translation>Relatório padrão</translation>
    </message>
    <message>
        <source>Change order</source>
        <translation>Mudar a ordem</translation>
    </message>
</context>
</TS>
