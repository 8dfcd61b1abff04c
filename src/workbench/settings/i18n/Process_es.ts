<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Default Size</source>
        <translation>Tamaño por defecto</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Default size for a string variable if it was not informed</source>
        <translation>Tamaño por defecto de una variable de texto cuando no se indica</translation>
    </message>
    <message>
        <source>Quantiles</source>
        <translation>Cuantiles</translation>
    </message>
    <message>
        <source>Default Clases</source>
        <translation>Clases por defecto</translation>
    </message>
    <message>
        <source>Default number of clases for the Quantiles, Deciles, Percentiles, etc</source>
        <translation>Número de clases por defecto de cuantiles, deciles, percentiles, etc.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detallado</translation>
    </message>
    <message>
        <source>Do not show empty clases</source>
        <translation>No mostrar las clases vacías</translation>
    </message>
    <message>
        <source>Classes with not cases will no be shown in the output</source>
        <translation>Las clases sin casos no se muestran en la salida</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Tabla de búsqueda</translation>
    </message>
    <message>
        <source>Lookup Separator</source>
        <translation>Separador de la tabla de búsqueda</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semi colon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dos puntos</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Upper limit for the Random calculation range</source>
        <translation>Límite superior del rango del cálculo aleatorio</translation>
    </message>
    <message>
        <source>Define the interval into which the random number will be generated for each case</source>
        <translation>Defina el intervalo en el que se genera el número aleatorio de cada caso</translation>
    </message>
    <message>
        <source>Systematic number of cases to be selected</source>
        <translation>Número sistemático de casos a seleccionar</translation>
    </message>
    <message>
        <source>One out of each number of cases will be set as true</source>
        <translation>Uno de cada ese número de casos se marca como verdadero</translation>
    </message>
</context>
<context>
    <name>AdvancedTab</name>
    <message>
        <source>Like variable</source>
        <translation>Variable semejante</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valor por defecto</translation>
    </message>
    <message>
        <source>Assign Missing</source>
        <translation>Asignar ausente</translation>
    </message>
    <message>
        <source>Assign Not Applicable</source>
        <translation>Asignar no aplicable</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Sensible</translation>
    </message>
    <message>
        <source>Sensitive limit</source>
        <translation>Límite de sensibilidad</translation>
    </message>
    <message>
        <source>Copy all the attributes from the liked variable</source>
        <translation>Copiar todos los atributos de la variable semejante</translation>
    </message>
    <message>
        <source>Value to be assumed if definition were not finalized for the case</source>
        <translation>Valor que se asume si la definición no llegó a completarse para el caso</translation>
    </message>
    <message>
        <source>Value to be assumed if defined value is missing</source>
        <translation>Valor que se asume si el valor definido es faltante</translation>
    </message>
    <message>
        <source>Value assumed if defined value is not applicable</source>
        <translation>Valor que se asume si el valor definido es no aplicable</translation>
    </message>
    <message>
        <source>Sensitives variables are shown in the results only when they have more than a predefined number of cases</source>
        <translation>Las variables sensibles solo se muestran en los resultados cuando tienen más de un número predefinido de casos</translation>
    </message>
    <message>
        <source>This field should be used to define a default value in case the calculation does not provide a valid value for the variable.
For example, if the define has a filter and no observation satisfies the filter, the variable will receive the default value.
For numeric variables, if no default value is defined, the default is zero.  </source>
        <translation>Este campo sirve para definir un valor por defecto para el caso en que el cálculo no dé un valor válido para la variable.
Por ejemplo, si el DEFINE tiene un filtro y ninguna observación lo cumple, la variable recibe el valor por defecto.
En las variables numéricas, si no se define ningún valor por defecto, el valor por defecto es cero.  </translation>
    </message>
    <message>
        <source>You can copy the characteristics from a variable in the dictionary or a previously defined variable instead of having to define them one by one.
Just define the characteristics that are different from the liked variable.
You can write the name of the liked variable or drag and drop it from the dictionary or the Command Editor. </source>
        <translation>Puede copiar las características de una variable del diccionario o de una variable definida antes, en lugar de tener que definirlas una por una.
Defina solo las características que difieren de la variable semejante.
Puede escribir el nombre de la variable semejante o arrastrarlo desde el diccionario o el editor de comandos. </translation>
    </message>
    <message>
        <source>This field is used to assign to the variable when the expression that calculates it returns a MISSING value.
For example, the expression is PERSON.AGE + 30 and AGE has a missing value for a particular observation (the person did not inform the age).
The expression result will be a missing concept, thus, the defined variable will receive the value informed on this field.  </source>
        <translation>Este campo contiene el valor que se asigna a la variable cuando la expresión que la calcula devuelve un valor MISSING.
Por ejemplo, la expresión es PERSON.AGE + 30 y AGE tiene un valor faltante en una observación determinada (la persona no indicó la edad).
El resultado de la expresión será un valor faltante y, por lo tanto, la variable definida recibirá el valor indicado en este campo.  </translation>
    </message>
    <message>
        <source>This field is used to assign to the variable when the expression that calculates it returns a NOTAPPLICABLE value.
For example, the expression is something like PERSON.TOTCHILD &gt; 1 and TOTCHILD for a particular observation does nor apply (it is not a female).
The expression result will be a not applicable concept, thus, the defined variable will receive the value informed on this field.</source>
        <translation>Este campo contiene el valor que se asigna a la variable cuando la expresión que la calcula devuelve un valor NOTAPPLICABLE.
Por ejemplo, la expresión es del tipo PERSON.TOTCHILD &gt; 1 y TOTCHILD no se aplica a una observación determinada (no es una mujer).
El resultado de la expresión será un valor no aplicable y, por lo tanto, la variable definida recibirá el valor indicado en este campo.</translation>
    </message>
</context>
<context>
    <name>AppProperties</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Discard any changes, if any, and return to the main form</source>
        <translation>Descartar los cambios, si los hay, y volver a la ventana principal</translation>
    </message>
</context>
<context>
    <name>AreaListTableTab</name>
    <message>
        <source>Output Level</source>
        <translation>Nivel de salida</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Quitar de la lista el elemento seleccionado</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Borrar todos los elementos de la lista</translation>
    </message>
    <message>
        <source>Move the item up in the list</source>
        <translation>Subir el elemento en la lista</translation>
    </message>
    <message>
        <source>Move the item down in the list</source>
        <translation>Bajar el elemento en la lista</translation>
    </message>
    <message>
        <source>DragDrop variables from the Dictionary or the Command Editor</source>
        <translation>Arrastre variables desde el diccionario o el editor de comandos</translation>
    </message>
    <message>
        <source>Sort Specifications</source>
        <translation>Especificaciones de orden</translation>
    </message>
    <message>
        <source>Define scheme</source>
        <translation>Esquema de definición</translation>
    </message>
    <message>
        <source>There should have at least one element in the arealist</source>
        <translation>Debe haber al menos un elemento en el arealist</translation>
    </message>
    <message>
        <source>Asc</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>default</source>
        <translation>por defecto</translation>
    </message>
</context>
<context>
    <name>AssistantTableListModel</name>
    <message>
        <source>Please, only variables belonging to the view level entity or above could be viewed</source>
        <translation>Solo pueden verse variables de la entidad del nivel de vista o de las superiores</translation>
    </message>
</context>
<context>
    <name>AverageTab</name>
    <message>
        <source>Expression to Calculate the Average</source>
        <translation>Expresión para calcular el promedio</translation>
    </message>
</context>
<context>
    <name>BasisAssistantWindow</name>
    <message>
        <source>Main Window</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Accept the changes end return to the Command Editor</source>
        <translation>Aceptar los cambios y volver al editor de comandos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the changes and return to the Command Editor</source>
        <translation>Cancelar los cambios y volver al editor de comandos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>By Steps</source>
        <translation>Por pasos</translation>
    </message>
    <message>
        <source>Activate step by step</source>
        <translation>Activar paso a paso</translation>
    </message>
    <message>
        <source>There is no open dictionary</source>
        <translation>No hay ningún diccionario abierto</translation>
    </message>
    <message>
        <source>Saving is under construction</source>
        <translation>El guardado está en construcción</translation>
    </message>
</context>
<context>
    <name>Classification</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Classification:</source>
        <translation>Clasificación:</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Classes:</source>
        <translation>Clases:</translation>
    </message>
    <message>
        <source>Classify</source>
        <translation>Clasificar</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>The classification algorithm is not yet implement</source>
        <translation>El algoritmo de clasificación aún no está implementado</translation>
    </message>
</context>
<context>
    <name>CommonFunctionTab</name>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Clear the selected variables</source>
        <translation>Borrar las variables seleccionadas</translation>
    </message>
    <message>
        <source>DragDrop variables from the Dictionary or the Command Editor</source>
        <translation>Arrastre variables desde el diccionario o el editor de comandos</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ponderación</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Clear the weight expression</source>
        <translation>Borrar la expresión de ponderación</translation>
    </message>
    <message>
        <source>Write the weight expression or use the button to build one</source>
        <translation>Escriba la expresión de ponderación o use el botón para construirla</translation>
    </message>
    <message>
        <source>Table requires at least one variable in the Variable list</source>
        <translation>La tabla requiere al menos una variable en la lista de variables</translation>
    </message>
    <message>
        <source>BY</source>
        <translation>BY</translation>
    </message>
    <message>
        <source>Each of these boxes represent a table dimension.On this Assistant the tables can have up to six dimensions because of space limitations in the screen, but in the Command Editor the number of dimensions of a table is limitless.You can drag variable names to these lists from the dictionary or from the Command Editor.You can also move variables from one list to the others, by dragging them. </source>
        <translation>Cada uno de estos cuadros representa una dimensión de la tabla. En este asistente las tablas pueden tener hasta seis dimensiones por falta de espacio en la pantalla, pero en el editor de comandos el número de dimensiones de una tabla no tiene límite. Puede arrastrar nombres de variables a estas listas desde el diccionario o desde el editor de comandos. También puede mover variables de una lista a otra arrastrándolas. </translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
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
        <translation>Avanzado</translation>
    </message>
</context>
<context>
    <name>CountTab</name>
    <message>
        <source>Entity to be Counted</source>
        <translation>Entidad a contar</translation>
    </message>
    <message>
        <source>Choose the entity to be Counted</source>
        <translation>Elija la entidad a contar</translation>
    </message>
    <message>
        <source>This is the entity that will have its elements counted, and the result will be stored in the defined variable. This entity has to be at a lower level of the defined variable. For example, if you want to count persons in the counties, COUNTY is the entity of the defined variable and PERSON is the entity to be counted.</source>
        <translation>Esta es la entidad cuyos elementos se cuentan; el resultado se guarda en la variable definida. Esta entidad debe estar en un nivel inferior al de la variable definida. Por ejemplo, si quiere contar las personas de los municipios, COUNTY es la entidad de la variable definida y PERSON es la entidad a contar.</translation>
    </message>
</context>
<context>
    <name>DataFileBox</name>
    <message>
        <source>Is found on disk</source>
        <translation>Está en el disco</translation>
    </message>
    <message>
        <source>Input data file for the loading process</source>
        <translation>Archivo de datos de entrada para la carga</translation>
    </message>
</context>
<context>
    <name>DefineAssistantWindow</name>
    <message>
        <source>DEFINE Assistant_</source>
        <translation>Asistente DEFINE_</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Define ranges</source>
        <translation>Definir rangos</translation>
    </message>
    <message>
        <source>Save Panel</source>
        <translation>Panel de guardado</translation>
    </message>
    <message>
        <source>Show the save panel</source>
        <translation>Mostrar el panel de guardado</translation>
    </message>
    <message>
        <source>Define filter</source>
        <translation>Definir filtro</translation>
    </message>
    <message>
        <source>Show the advanced panel</source>
        <translation>Mostrar el panel avanzado</translation>
    </message>
    <message>
        <source>Show the documentation panel</source>
        <translation>Mostrar el panel de documentación</translation>
    </message>
    <message>
        <source>Variable must have a name</source>
        <translation>La variable debe tener un nombre</translation>
    </message>
    <message>
        <source>Invalid Entity</source>
        <translation>Entidad no válida</translation>
    </message>
    <message>
        <source>Entity to be processed in the [%1] panel is invalid</source>
        <translation>La entidad a procesar en el panel [%1] no es válida</translation>
    </message>
    <message>
        <source>No valid elements in the Range panel</source>
        <translation>No hay elementos válidos en el panel de rangos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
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
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Recode</source>
        <translation>Recodificación</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Asignación por casos</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Razón</translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation>Fracción</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>A variable might have a range, that is, an interval (or intervals) of accepted values.
For example, the ranges 1-3 9-9 mean that the new defined variable will accept only the values 1,2,3 or 9.
Values outside the ranges will be assigned to a &apos;missing&apos; value.
The RANGE clause is optional, but a variable with no range cannot display its categories in a frequency, nor be used in the column of a two dimension table.
Use the Range buttom to enable (or disable) the Range tab and go there to define the RANGE clause.</source>
        <translation>Una variable puede tener un rango, es decir, un intervalo (o intervalos) de valores aceptados.
Por ejemplo, los rangos 1-3 9-9 significan que la nueva variable definida solo acepta los valores 1, 2, 3 o 9.
Los valores fuera de los rangos se asignan a un valor &apos;faltante&apos;.
La cláusula RANGE es opcional, pero una variable sin rango no puede mostrar sus categorías en una frecuencia ni usarse en la columna de una tabla de dos dimensiones.
Use el botón Rango para activar (o desactivar) la pestaña Rango y vaya a ella para definir la cláusula RANGE.</translation>
    </message>
    <message>
        <source>The new variable can be saved in the database, to be used later by other programs.
Variables with no SAVE clause are temporary, and they will be available only during the program execution.
Use the Save buttom to enable (or disable) the Save tab, to specify the saving parameters.
The SAVE clause is optional.</source>
        <translation>La nueva variable puede guardarse en la base de datos para que otros programas la usen más adelante.
Las variables sin cláusula SAVE son temporales y solo están disponibles durante la ejecución del programa.
Use el botón Guardar para activar (o desactivar) la pestaña Guardar e indicar los parámetros de guardado.
La cláusula SAVE es opcional.</translation>
    </message>
    <message>
        <source>The Filter button enables (or disables) the Filter tab, where you can write a filter expression.
For example, PERSON.AGE &gt;= 15, which will filter person records with 15 years old or more.
Only the cases (observations) that have values satisfying the filter expression will be used to create the new variable.
Values outside the filter will be assigned to a &apos;not applicable&apos; value.
The FILTER clause is optional.</source>
        <translation>El botón Filtro activa (o desactiva) la pestaña Filtro, donde puede escribir una expresión de filtro.
Por ejemplo, PERSON.AGE &gt;= 15, que filtra los registros de personas de 15 años o más.
Solo los casos (observaciones) cuyos valores cumplen la expresión de filtro se usan para crear la nueva variable.
Los valores fuera del filtro se asignan a un valor &apos;no aplicable&apos;.
La cláusula FILTER es opcional.</translation>
    </message>
    <message>
        <source>The Advanced button enables (or disables) the Advanced tab.
This tab contains several optional clauses that can be established for the new variable, such as the &apos;not applicable&apos; value, the &apos;missing&apos; value, etc.</source>
        <translation>El botón Avanzado activa (o desactiva) la pestaña Avanzado.
Esta pestaña contiene varias cláusulas opcionales que pueden establecerse para la nueva variable, como el valor &apos;no aplicable&apos;, el valor &apos;faltante&apos;, etc.</translation>
    </message>
    <message>
        <source>The Documentation button enables (or disables) the Documentation tab.
This tab is used to define a label for the variable, and its categories, each with a category code and a category label.</source>
        <translation>El botón Documentación activa (o desactiva) la pestaña Documentación.
Esta pestaña sirve para definir una etiqueta para la variable y sus categorías, cada una con un código y una etiqueta de categoría.</translation>
    </message>
</context>
<context>
    <name>DefineCentralWidget</name>
    <message>
        <source>Entity</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Choose new variable entity</source>
        <translation>Elija la entidad de la nueva variable</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>New variable name</source>
        <translation>Nombre de la nueva variable</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Choose new variable type</source>
        <translation>Elija el tipo de la nueva variable</translation>
    </message>
    <message>
        <source>As</source>
        <translation>Como</translation>
    </message>
    <message>
        <source>Define scheme</source>
        <translation>Esquema de definición</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>The AS determines how the variable will be derived. This choice is the most important part of a DEFINE. There are several methods to create a variable, the most common ones are the RECODE, the COUNT, the EXPRESSION and the SWITCH.</source>
        <translation>La cláusula AS determina cómo se deriva la variable. Esta elección es la parte más importante de un DEFINE. Hay varios métodos para crear una variable; los más comunes son RECODE, COUNT, EXPRESSION y SWITCH.</translation>
    </message>
    <message>
        <source>EXPRESSION - calculate an expression and assign its value to the new variable, for example, divide the number of persons in the household by the number of rooms.</source>
        <translation>EXPRESSION - calcula una expresión y asigna su valor a la nueva variable, por ejemplo, dividir el número de personas del hogar por el número de cuartos.</translation>
    </message>
    <message>
        <source>COUNT - count elements from a lower entity, for example, couting persons at the district level.</source>
        <translation>COUNT - cuenta elementos de una entidad inferior, por ejemplo, contar las personas en el nivel del distrito.</translation>
    </message>
    <message>
        <source>SUM - sum the values of a variable from a lower entity, for example, the total income for all persons in the household.</source>
        <translation>SUM - suma los valores de una variable de una entidad inferior, por ejemplo, el ingreso total de todas las personas del hogar.</translation>
    </message>
    <message>
        <source>RECODE - group values from the source variable, for example, define an age group.</source>
        <translation>RECODE - agrupa valores de la variable de origen, por ejemplo, para definir un grupo de edad.</translation>
    </message>
    <message>
        <source>SWITCH - when there is a need to use more than one source variable, for example, define number of years of study based on last education level and grade.</source>
        <translation>SWITCH - cuando hace falta usar más de una variable de origen, por ejemplo, para definir los años de estudio a partir del último nivel educativo y el grado.</translation>
    </message>
    <message>
        <source>NUMBER - numerate the elements of a lower entity, such as to give a sequential number to the persons in a household, or number the households in the county.</source>
        <translation>NUMBER - numera los elementos de una entidad inferior, por ejemplo, para dar un número secuencial a las personas de un hogar o numerar los hogares del municipio.</translation>
    </message>
    <message>
        <source>MINIMUM - calculate the minimum value of a variable and store it in a higher entity, such as the minimum age of the persons in each household.</source>
        <translation>MINIMUM - calcula el valor mínimo de una variable y lo guarda en una entidad superior, por ejemplo, la edad mínima de las personas de cada hogar.</translation>
    </message>
    <message>
        <source>MAXIMUM - same as MINIMUM, but calculates the maximum instead.</source>
        <translation>MAXIMUM - igual que MINIMUM, pero calcula el máximo.</translation>
    </message>
    <message>
        <source>AVERAGE - calculate the average of a variable and store it in a higher entity, such as the average income of the persons in each county.</source>
        <translation>AVERAGE - calcula el promedio de una variable y lo guarda en una entidad superior, por ejemplo, el ingreso promedio de las personas de cada municipio.</translation>
    </message>
    <message>
        <source>MEDIAN - same as AVERAGE, but calculates the median instead.</source>
        <translation>MEDIAN - igual que AVERAGE, pero calcula la mediana.</translation>
    </message>
    <message>
        <source>SAMPLE - calculate a variable to be used as a sampling filter. The selection can be RANDOM (by chance) or SYSTEMATIC (one of every X cases).</source>
        <translation>SAMPLE - calcula una variable para usarla como filtro de muestreo. La selección puede ser RANDOM (al azar) o SYSTEMATIC (uno de cada X casos).</translation>
    </message>
    <message>
        <source>RATIO - calculate an indicator at a higher entity level, with the percentage of the cases satisfying specific ranges of a variable.</source>
        <translation>RATIO - calcula un indicador en el nivel de una entidad superior, con el porcentaje de los casos que cumplen rangos concretos de una variable.</translation>
    </message>
    <message>
        <source>FRACTION - calculate an indicator at a higher entity level, with the number of cases selected using the ranges of the numerator variable divided by the number of cases selected using the ranges of the denominator variable.</source>
        <translation>FRACTION - calcula un indicador en el nivel de una entidad superior, con el número de casos seleccionados con los rangos de la variable del numerador dividido por el número de casos seleccionados con los rangos de la variable del denominador.</translation>
    </message>
    <message>
        <source>INDICATOR - calculate an indicator at a higher entity level, with the number of cases selected using the numerator expression divided by the number of cases selected using the denominator expression.</source>
        <translation>INDICATOR - calcula un indicador en el nivel de una entidad superior, con el número de casos seleccionados con la expresión del numerador dividido por el número de casos seleccionados con la expresión del denominador.</translation>
    </message>
    <message>
        <source>When defining a new variable in the database, the very first thing you have to do is to decide to which entity this variable will belong to.Use the down arrow in the combobox to show all database entities, and then click the mouse on the name of the entity you want the new variable to be appended to.</source>
        <translation>Al definir una nueva variable en la base de datos, lo primero que debe hacer es decidir a qué entidad pertenecerá. Use la flecha de la lista desplegable para mostrar todas las entidades de la base de datos y haga clic en el nombre de la entidad a la que quiere añadir la nueva variable.</translation>
    </message>
    <message>
        <source>Variables have to have a TYPE, which defines their behaviour.By default, variables are INTEGER (numeric), but you can change it using the down arrow at the right side of the combobox.REAL variables are also numeric, and they are needed to store a value with a decimal point. STRING variables are used to store alphanumeric values. BOOL variables are used when only the logical values TRUE or FALSE can be assigned to them. </source>
        <translation>Las variables deben tener un tipo (TYPE), que define su comportamiento. Por defecto las variables son INTEGER (numéricas), pero puede cambiarlo con la flecha a la derecha de la lista desplegable. Las variables REAL también son numéricas y se necesitan para guardar valores con decimales. Las variables STRING sirven para guardar valores alfanuméricos. Las variables BOOL se usan cuando solo se les pueden asignar los valores lógicos TRUE o FALSE. </translation>
    </message>
    <message>
        <source>Every variable has to have a name, which will be its identifier throughout the program.The name is composed of alphanumeric characters (numbers and lower or upper case letters), it has to start with a letter, and cannot hve intervening blanks.The name should be unique in the entity, that is, no other variable can have the same name (or alias).The name cannot be a system reserved word. </source>
        <translation>Toda variable debe tener un nombre, que será su identificador en todo el programa. El nombre se compone de caracteres alfanuméricos (números y letras minúsculas o mayúsculas), debe empezar por una letra y no puede contener espacios. El nombre debe ser único en la entidad, es decir, ninguna otra variable puede tener el mismo nombre (o alias). El nombre no puede ser una palabra reservada del sistema. </translation>
    </message>
</context>
<context>
    <name>DenominatorTab</name>
    <message>
        <source>Variable to be recoded for the DENOMINATOR part of the FRACTION</source>
        <translation>Variable a recodificar para la parte DENOMINATOR de FRACTION</translation>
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
        <translation>El diccionario ha sido modificado. ¿Guardar las modificaciones?</translation>
    </message>
    <message>
        <source>Please, close all the windows from the application work area before exiting from the project</source>
        <translation>Por favor, cierre todas las ventanas del área de trabajo de la aplicación antes de salir del proyecto</translation>
    </message>
    <message>
        <source>Save Dictionary</source>
        <translation>Guardar diccionario</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Diccionario no válido</translation>
    </message>
    <message>
        <source>The database %1 could not be opened: %2</source>
        <translation>No se pudo abrir la base de datos %1: %2</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Database Info</source>
        <translation>Información de la base de datos</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Abrir diccionario</translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Error %s al enviar el evento</translation>
    </message>
    <message>
        <source>VorX Dictionary (*.vxdb);;Vor7 Dictionary (*.dicx)</source>
        <translation>Diccionario VorX (*.vxdb);;Diccionario Vor7 (*.dicx)</translation>
    </message>
</context>
<context>
    <name>DictionaryTreeModel</name>
    <message>
        <source>Entity</source>
        <translation>Entidad</translation>
    </message>
</context>
<context>
    <name>DictionaryUtil</name>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Files (*.dicx)</source>
        <translation>Archivos (*.dicx)</translation>
    </message>
    <message>
        <source>Files (*.vxdb)</source>
        <translation>Archivos (*.vxdb)</translation>
    </message>
    <message>
        <source>Only a dictionary opened from a .dicx file can be saved as .dicx.</source>
        <translation>Solo un diccionario abierto desde un archivo .dicx puede guardarse como .dicx.</translation>
    </message>
    <message>
        <source>The dictionary file [%1] cannot be read.</source>
        <translation>No se puede leer el archivo de diccionario [%1].</translation>
    </message>
</context>
<context>
    <name>DocumentationProTab</name>
    <message>
        <source>documentation file</source>
        <translation>archivo de documentación</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
</context>
<context>
    <name>DocumentationTab</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Delete the selected element from the list</source>
        <translation>Eliminar de la lista el elemento seleccionado</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Borrar todos los elementos de la lista</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>El texto [ %1 ] no puede escribirse en el comando</translation>
    </message>
    <message>
        <source>Variable description (free style)</source>
        <translation>Descripción de la variable (texto libre)</translation>
    </message>
    <message>
        <source>The Variable Label field is used to define a title or an explanation for the variable contents.
It is optional, and a free text field, any combination of characters can be used.</source>
        <translation>El campo Etiqueta de la variable sirve para definir un título o una explicación del contenido de la variable.
Es opcional y de texto libre; puede usarse cualquier combinación de caracteres.</translation>
    </message>
    <message>
        <source>Categoric variables can have codes and labels to define its categories.
The codes (first column) are the values the variable can take, and the labels (second column) are explanations (free text) for the code value.
Each line in the grid is a VALUELABEL element. You can add new elements, remove elements or clear the entire grid.</source>
        <translation>Las variables categóricas pueden tener códigos y etiquetas que definen sus categorías.
Los códigos (primera columna) son los valores que puede tomar la variable y las etiquetas (segunda columna) son explicaciones (texto libre) del valor del código.
Cada línea de la cuadrícula es un elemento VALUELABEL. Puede añadir elementos nuevos, quitar elementos o borrar toda la cuadrícula.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Found %1 coincidences</source>
        <translation>Se encontraron %1 coincidencias</translation>
    </message>
    <message>
        <source>Feature %1 under construction</source>
        <translation>Funcionalidad %1 en construcción</translation>
    </message>
</context>
<context>
    <name>EditorContextMenu</name>
    <message>
        <source>Assist</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Asistentes paso a paso</translation>
    </message>
    <message>
        <source>Edit Style</source>
        <translation>Editar estilo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Toggle Comment</source>
        <translation>Comentar/descomentar</translation>
    </message>
    <message>
        <source>Compile block</source>
        <translation>Compilar el bloque</translation>
    </message>
    <message>
        <source>Run block</source>
        <translation>Ejecutar el bloque</translation>
    </message>
    <message>
        <source>EXECUTE BlowUp</source>
        <translation>Expandir EXECUTE</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Syntax clue</source>
        <translation>Ayuda de sintaxis</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Show Gutter</source>
        <translation>Mostrar margen</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Configuración actual</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Show left margin</source>
        <translation>Mostrar el margen izquierdo</translation>
    </message>
    <message>
        <source>Show Line Numbers</source>
        <translation>Mostrar los números de línea</translation>
    </message>
    <message>
        <source>Show line numbers in the left margin</source>
        <translation>Mostrar los números de línea en el margen izquierdo</translation>
    </message>
    <message>
        <source>Color Scheme</source>
        <translation>Combinación de colores</translation>
    </message>
    <message>
        <source>Table Indent Spaces</source>
        <translation>Espacios de tabulación</translation>
    </message>
    <message>
        <source>Number of spaces to replace the tab</source>
        <translation>Número de espacios que reemplazan el tabulador</translation>
    </message>
    <message>
        <source>Dafault</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Restore the default values</source>
        <translation>Restablecer los valores por defecto</translation>
    </message>
    <message>
        <source>Sample Font</source>
        <translation>Fuente de ejemplo</translation>
    </message>
    <message>
        <source>Click to change the font name and size</source>
        <translation>Haga clic para cambiar el nombre y el tamaño de la fuente</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Por defecto</translation>
    </message>
</context>
<context>
    <name>EntityPropertiesFrm</name>
    <message>
        <source>Properties of </source>
        <translation>Propiedades de </translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Is Selectable</source>
        <translation>Es seleccionable</translation>
    </message>
    <message>
        <source>Code Variable</source>
        <translation>Variable de código</translation>
    </message>
    <message>
        <source>Geo Code Size</source>
        <translation>Tamaño del código geográfico</translation>
    </message>
    <message>
        <source>Label Variable</source>
        <translation>Variable de etiqueta</translation>
    </message>
    <message>
        <source>Weight Variable</source>
        <translation>Variable de ponderación</translation>
    </message>
    <message>
        <source>Is Virtual</source>
        <translation>Es virtual</translation>
    </message>
    <message>
        <source>Total Count</source>
        <translation>Cantidad total</translation>
    </message>
    <message>
        <source>Pointer File</source>
        <translation>Archivo de punteros</translation>
    </message>
    <message>
        <source>Found on Disk</source>
        <translation>Encontrado en disco</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>SensitiveEntity</source>
        <translation>Entidad sensible</translation>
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
        <translation>Documentación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Entity definition has been modified. Save changes?</source>
        <translation>La definición de la entidad ha sido modificada. ¿Guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>ExecuteAssistantWindow</name>
    <message>
        <source>EXECUTE Assistant_</source>
        <translation>Asistente EXECUTE_</translation>
    </message>
    <message>
        <source>Program name is empty</source>
        <translation>El nombre del programa está vacío</translation>
    </message>
    <message>
        <source>Program file does not exist</source>
        <translation>El archivo del programa no existe</translation>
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
        <translation>Elija un archivo de programa</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Remove the highlighted element from the list</source>
        <translation>Quitar de la lista el elemento resaltado</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Borrar todos los elementos de la lista</translation>
    </message>
    <message>
        <source>Enter here the entities and codes for the selection</source>
        <translation>Escriba aquí las entidades y los códigos de la selección</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Program file does not exist</source>
        <translation>El archivo del programa no existe</translation>
    </message>
    <message>
        <source>VorX Command Set (*.spc)</source>
        <translation>Conjunto de comandos VorX (*.spc)</translation>
    </message>
    <message>
        <source>The EXECUTE command is used to call another program and execute it, optionally passing parameters to the called program.There is no limit for the number of EXECUTE commands in a program.Generally it is used when there is a need to execute several programs in sequence, for example, producing a set of tabulations for a survey.</source>
        <translation>El comando EXECUTE sirve para llamar a otro programa y ejecutarlo, pasándole parámetros de forma opcional. No hay límite en el número de comandos EXECUTE de un programa. En general se usa cuando hay que ejecutar varios programas en secuencia, por ejemplo, para producir un conjunto de tabulaciones de una encuesta.</translation>
    </message>
    <message>
        <source>The parameters being passed to the called program are composed of a Name and a Value.The parameter Name is an identifier (an alphanumeric string of any size starting with a letter, no intervening blanks).The parameter Name has to exist in the called program, exactly as it is spelled in the EXECUTE command, written as ${NAME}, in order for VORTAB to recognize them as parameters.For example, the AREA parameter in the EXECUTE command has to have a ${AREA} counterpart in the program being called.The parameter Value can be anything, generally a number or a text.At execution time, VORTAB will bring the called program and will substitute all the parameters by their respective values, and then it will execute the program.There is no limit for the number of parameters to be passed to the called program. </source>
        <translation>Los parámetros que se pasan al programa llamado se componen de un nombre y un valor. El nombre del parámetro es un identificador (una cadena alfanumérica de cualquier longitud que empieza por una letra, sin espacios). El nombre del parámetro debe existir en el programa llamado, escrito exactamente igual que en el comando EXECUTE, con la forma ${NAME}, para que VORTAB lo reconozca como parámetro. Por ejemplo, el parámetro AREA del comando EXECUTE debe tener su correspondiente ${AREA} en el programa llamado. El valor del parámetro puede ser cualquier cosa, en general un número o un texto. En el momento de la ejecución, VORTAB carga el programa llamado, sustituye todos los parámetros por sus valores respectivos y después ejecuta el programa. No hay límite en el número de parámetros que se pueden pasar al programa llamado. </translation>
    </message>
</context>
<context>
    <name>ExecuteCommandText</name>
    <message>
        <source>There is a syntaxis error in the command. Please verify the execute command structur</source>
        <translation>Hay un error de sintaxis en el comando. Verifique la estructura del comando EXECUTE</translation>
    </message>
    <message>
        <source>There is a syntaxis error in the param [%1]. Please verify the param structur.</source>
        <translation>Hay un error de sintaxis en el parámetro [%1]. Verifique la estructura del parámetro.</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>El texto [ %1 ] no puede escribirse en el comando</translation>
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
        <translation>Ejecución cancelada</translation>
    </message>
    <message>
        <source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source>
        <translation>Por favor, &lt;b&gt;abra&lt;/b&gt; un archivo de programa o &lt;b&gt;escriba&lt;/b&gt; un comando </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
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
        <translation>Selección</translation>
    </message>
    <message>
        <source>Import V+TB Map Composition</source>
        <translation>Importar composición de mapa V+TB</translation>
    </message>
    <message>
        <source>Map Composition</source>
        <translation>Composición de mapa</translation>
    </message>
    <message>
        <source>Table Style</source>
        <translation>Estilo de tabla</translation>
    </message>
    <message>
        <source>Graph Style</source>
        <translation>Estilo de gráfico</translation>
    </message>
    <message>
        <source>Open table style</source>
        <translation>Abrir un estilo de tabla</translation>
    </message>
    <message>
        <source>Open graph style</source>
        <translation>Abrir un estilo de gráfico</translation>
    </message>
</context>
<context>
    <name>ExpressionTab</name>
    <message>
        <source>Build a filter expression</source>
        <translation>Construir una expresión de filtro</translation>
    </message>
    <message>
        <source>Delete the filter condition</source>
        <translation>Eliminar la condición de filtro</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>You can write an expression typing it directly in the field, or using the dictionary and the Command Editor to drag and drop variable names.Or you can call the Expression Builder to help you, by clicking in its button at the top of the expression.Or do a combination of both techniques, first writing some code and then calling the Builder, or the other way around, calling the Builder with a blank expression, and later finishing up the expression yourself.</source>
        <translation>Puede escribir una expresión directamente en el campo o usar el diccionario y el editor de comandos para arrastrar nombres de variables. También puede llamar al constructor de expresiones para que le ayude, haciendo clic en su botón en la parte superior de la expresión. O combinar ambas técnicas: escribir primero algo de código y después llamar al constructor, o al revés, llamar al constructor con una expresión en blanco y terminar después la expresión usted mismo.</translation>
    </message>
    <message>
        <source>The Expression Builder can help you in writing any expression.It will call the expression builder form, where you will be able to write an expression using mainly the mouse point and click. </source>
        <translation>El constructor de expresiones puede ayudarle a escribir cualquier expresión. Abre el formulario del constructor de expresiones, donde puede escribir una expresión principalmente apuntando y haciendo clic con el ratón. </translation>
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
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>Archivos de selección VorX (*.json)</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Buscar archivos de selección</translation>
    </message>
    <message>
        <source>VorX Map Files (*.json)</source>
        <translation>Archivos de mapa VorX (*.json)</translation>
    </message>
    <message>
        <source>Table Styles</source>
        <translation>Estilos de tabla</translation>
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
        <translation>El archivo seleccionado no contiene el tipo de archivo: %1</translation>
    </message>
    <message>
        <source>The selected file %1 is not found.</source>
        <translation>No se encuentra el archivo seleccionado %1.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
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
        <translation>Selecciones</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Table Styles</source>
        <translation>Estilos de tabla</translation>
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
        <translation>Escriba la expresión de filtro o use el botón para construirla</translation>
    </message>
    <message>
        <source>Choose one of the available filters in the list</source>
        <translation>Elija uno de los filtros disponibles en la lista</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Build a filter expression</source>
        <translation>Construir una expresión de filtro</translation>
    </message>
    <message>
        <source>Delete the filter condition</source>
        <translation>Eliminar la condición de filtro</translation>
    </message>
    <message>
        <source>You can write a filter expression typing it directly in the field, using the dictionary and the command editor to drag and drop variable names.
Or you can call the Expression Builder to help you, by clicking in its button at the top of the expression.
You can also use one of the pre-defined filter expressions by choosing them from the combobox below. </source>
        <translation>Puede escribir una expresión de filtro directamente en el campo, usando el diccionario y el editor de comandos para arrastrar nombres de variables.
También puede llamar al constructor de expresiones para que le ayude, haciendo clic en su botón en la parte superior de la expresión.
También puede usar una de las expresiones de filtro predefinidas eligiéndola en la lista desplegable de abajo. </translation>
    </message>
</context>
<context>
    <name>FiltersTab</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>filtro</translation>
    </message>
    <message>
        <source>Label (free text) and expression of filters to be associated with the project</source>
        <translation>Etiqueta (texto libre) y expresión de los filtros que se asocian al proyecto</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Use Default Filter</source>
        <translation>Usar el filtro por defecto</translation>
    </message>
    <message>
        <source>Use the default Filter when calling a new program or the Easies</source>
        <translation>Usar el filtro por defecto al llamar a un programa nuevo o a los indicadores fáciles</translation>
    </message>
    <message>
        <source>Default Filter</source>
        <translation>Filtro por defecto</translation>
    </message>
    <message>
        <source>Filter to be used in a new program or in the Easies</source>
        <translation>Filtro que se usa en un programa nuevo o en los indicadores fáciles</translation>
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
        <translation>Buscar:    </translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find all</source>
        <translation>Buscar todo</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Coincidir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palabras completas</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Empty Field</source>
        <translation>Campo vacío</translation>
    </message>
    <message>
        <source>Please enter a query.</source>
        <translation>Escriba un texto a buscar.</translation>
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
        <translation>Formulario</translation>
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
        <translation>Promedio</translation>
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
        <translation>Identificación del proyecto</translation>
    </message>
    <message>
        <source>Project Location</source>
        <translation>Ubicación del proyecto</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creado:</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Updated:</source>
        <translation>Actualizado:</translation>
    </message>
    <message>
        <source>Project name, no intervening blanks or special characters</source>
        <translation>Nombre del proyecto, sin espacios ni caracteres especiales</translation>
    </message>
    <message>
        <source>Author&apos;s name, free text</source>
        <translation>Nombre del autor, texto libre</translation>
    </message>
    <message>
        <source>Date when the project was created</source>
        <translation>Fecha de creación del proyecto</translation>
    </message>
    <message>
        <source>Project label, free text</source>
        <translation>Etiqueta del proyecto, texto libre</translation>
    </message>
    <message>
        <source>The last date when the project was updated</source>
        <translation>Última fecha de actualización del proyecto</translation>
    </message>
    <message>
        <source>Working Directory:</source>
        <translation>Directorio de trabajo:</translation>
    </message>
    <message>
        <source>Directory where the temporary files used by the system will be stored, type it or use the locate button at the right</source>
        <translation>Directorio donde se guardan los archivos temporales que usa el sistema; escríbalo o use el botón de búsqueda de la derecha</translation>
    </message>
    <message>
        <source>Results Directory:</source>
        <translation>Directorio de resultados:</translation>
    </message>
    <message>
        <source>Default directory for all the system outputs, type it or use the locate button at the right</source>
        <translation>Directorio por defecto de todas las salidas del sistema; escríbalo o use el botón de búsqueda de la derecha</translation>
    </message>
    <message>
        <source>Locate the Project Working Directory</source>
        <translation>Buscar el directorio de trabajo del proyecto</translation>
    </message>
    <message>
        <source>Locate the Project Result Directory</source>
        <translation>Buscar el directorio de resultados del proyecto</translation>
    </message>
    <message>
        <source>Dictionary Location:</source>
        <translation>Ubicación del diccionario:</translation>
    </message>
    <message>
        <source>VorX dictionary fullname attached to the project, type it or use the locate button at the right</source>
        <translation>Nombre completo del diccionario VorX asociado al proyecto; escríbalo o use el botón de búsqueda de la derecha</translation>
    </message>
    <message>
        <source>Locate the Project Dictionary Directory</source>
        <translation>Buscar el directorio del diccionario del proyecto</translation>
    </message>
    <message>
        <source>Dictionary Label:</source>
        <translation>Etiqueta del diccionario:</translation>
    </message>
    <message>
        <source>Label of the VorX Dictionary attached to the project, free text</source>
        <translation>Etiqueta del diccionario VorX asociado al proyecto, texto libre</translation>
    </message>
    <message>
        <source>Get Working Directory</source>
        <translation>Obtener el directorio de trabajo</translation>
    </message>
    <message>
        <source>Select Dictionary</source>
        <translation>Seleccionar diccionario</translation>
    </message>
    <message>
        <source>Working directory does not exist</source>
        <translation>El directorio de trabajo no existe</translation>
    </message>
    <message>
        <source>Results directory does not exist</source>
        <translation>El directorio de resultados no existe</translation>
    </message>
    <message>
        <source>Dictionary file does not exist</source>
        <translation>El archivo de diccionario no existe</translation>
    </message>
    <message>
        <source>Project name cannot be empty</source>
        <translation>El nombre del proyecto no puede estar vacío</translation>
    </message>
    <message>
        <source>Dictionary filename must be informed</source>
        <translation>Debe indicarse el nombre del archivo de diccionario</translation>
    </message>
    <message>
        <source>Dictionary file is an empty file</source>
        <translation>El archivo de diccionario está vacío</translation>
    </message>
    <message>
        <source>Working directory cannot be empty for standard project</source>
        <translation>El directorio de trabajo no puede estar vacío en un proyecto estándar</translation>
    </message>
</context>
<context>
    <name>GotoDialog</name>
    <message>
        <source>Line: </source>
        <translation>Línea: </translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Must enter a line number.</source>
        <translation>Debe indicar un número de línea.</translation>
    </message>
</context>
<context>
    <name>GraphStyleTab</name>
    <message>
        <source>graph style file</source>
        <translation>archivo de estilo de gráfico</translation>
    </message>
    <message>
        <source>Use Default Graph Style</source>
        <translation>Usar el estilo de gráfico por defecto</translation>
    </message>
    <message>
        <source>Use the graph style default when producing a graph</source>
        <translation>Usar el estilo de gráfico por defecto al producir un gráfico</translation>
    </message>
    <message>
        <source>Graph Style Default</source>
        <translation>Estilo de gráfico por defecto</translation>
    </message>
    <message>
        <source>Graph Style Files</source>
        <translation>Archivos de estilo de gráfico</translation>
    </message>
</context>
<context>
    <name>GraphStylesButtonMenu</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>New graph style</source>
        <translation>Nuevo estilo de gráfico</translation>
    </message>
    <message>
        <source>Open graph style</source>
        <translation>Abrir un estilo de gráfico</translation>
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
        <translation>N.º de casos</translation>
    </message>
</context>
<context>
    <name>GraphicOptions</name>
    <message>
        <source>Choose a theme:</source>
        <translation>Elija un tema:</translation>
    </message>
    <message>
        <source>Save Graphic</source>
        <translation>Guardar el gráfico</translation>
    </message>
    <message>
        <source>Print Graphic</source>
        <translation>Imprimir el gráfico</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Images (*.png)</source>
        <translation>Imágenes (*.png)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Blue Cerulean</source>
        <translation>Azul cerúleo</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Brown Sand</source>
        <translation>Arena</translation>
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
        <translation>Azul hielo</translation>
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
        <translation>Nada que dibujar: no hay valores numéricos para el gráfico</translation>
    </message>
</context>
<context>
    <name>GraphsPage</name>
    <message>
        <source>Show Automatic</source>
        <translation>Mostrar automáticamente</translation>
    </message>
    <message>
        <source>Dimensions and Styles</source>
        <translation>Dimensiones y estilos</translation>
    </message>
    <message>
        <source>Show the graphs automatically as the table is</source>
        <translation>Mostrar los gráficos automáticamente con la tabla</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Graphs in two dimension style</source>
        <translation>Gráficos en dos dimensiones</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Graphs in three dimension style</source>
        <translation>Gráficos en tres dimensiones</translation>
    </message>
    <message>
        <source>Pointer Style</source>
        <translation>Estilo del marcador</translation>
    </message>
    <message>
        <source>Pointer style default for lines</source>
        <translation>Estilo del marcador por defecto de las líneas</translation>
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
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Down Triangle</source>
        <translation>Triángulo invertido</translation>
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
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Bar Style</source>
        <translation>Estilo de barra</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirámide</translation>
    </message>
    <message>
        <source>Inverted Pyramid</source>
        <translation>Pirámide invertida</translation>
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
        <translation>Flecha</translation>
    </message>
    <message>
        <source>MultiBar Style</source>
        <translation>Estilo de barras múltiples</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Detrás</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Al lado</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Apiladas</translation>
    </message>
    <message>
        <source>Stacked 100</source>
        <translation>Apiladas al 100</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>Configuración de colores</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Unique Colors</source>
        <translation>Colores únicos</translation>
    </message>
    <message>
        <source>Color Ramp</source>
        <translation>Rampa de colores</translation>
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
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Línea simple</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Outer Background</source>
        <translation>Fondo exterior</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Configuración de gráficos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Default Graph Types</source>
        <translation>Tipos de gráfico por defecto</translation>
    </message>
    <message>
        <source>Graph default type</source>
        <translation>Tipo de gráfico por defecto</translation>
    </message>
    <message>
        <source>default</source>
        <translation>por defecto</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>Horizontal Bar</source>
        <translation>Barras horizontales</translation>
    </message>
    <message>
        <source>Multi Bar</source>
        <translation>Barras múltiples</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Age Pyramid</source>
        <translation>Pirámide de edades</translation>
    </message>
    <message>
        <source>Percentage size to separate the greatest element of a Pie chart </source>
        <translation>Porcentaje de separación del mayor sector de un gráfico circular </translation>
    </message>
    <message>
        <source>Used to emphasize the biggest slice of the pie chart</source>
        <translation>Sirve para destacar el mayor sector del gráfico circular</translation>
    </message>
    <message>
        <source>Maximum number of points to select unique colors by default</source>
        <translation>Número máximo de puntos para usar colores únicos por defecto</translation>
    </message>
    <message>
        <source>By default, a graph will be colored using a ramp if the number of points exceeds this limit</source>
        <translation>Por defecto, un gráfico se colorea con una rampa si el número de puntos supera este límite</translation>
    </message>
    <message>
        <source>Maximum number of points not to use the angles for the axis labels</source>
        <translation>Número máximo de puntos sin inclinar las etiquetas de los ejes</translation>
    </message>
    <message>
        <source>Numbers of points that define the usage of the axis writing using angles</source>
        <translation>Número de puntos a partir del cual las etiquetas de los ejes se inclinan</translation>
    </message>
    <message>
        <source>Width percentage separating bars </source>
        <translation>Porcentaje de ancho entre las barras </translation>
    </message>
    <message>
        <source>Used to separate the bars</source>
        <translation>Sirve para separar las barras</translation>
    </message>
</context>
<context>
    <name>HelpToolBar</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>VorXProcess version: %1</source>
        <translation>Versión de VorXProcess: %1</translation>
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
        <translation>Filtro para seleccionar los casos del numerador</translation>
    </message>
    <message>
        <source>Filter to select cases for the denominator</source>
        <translation>Filtro para seleccionar los casos del denominador</translation>
    </message>
    <message>
        <source>Expression in the [ %1 ] has to be informed.</source>
        <translation>Debe indicarse la expresión de [ %1 ].</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Build a filter expression</source>
        <translation>Construir una expresión de filtro</translation>
    </message>
    <message>
        <source>Delete the filter condition</source>
        <translation>Eliminar la condición de filtro</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nombre de variable no válido [ %1 ]</translation>
    </message>
    <message>
        <source>It is expected a variable from entities under [ %1 ]</source>
        <translation>Se espera una variable de las entidades por debajo de [ %1 ]</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>No es posible usar variables de tipo String</translation>
    </message>
    <message>
        <source>To define a new variable as an INDICATOR indicator you need to build the expression that will be used as a filter for the %1.You can write an expression typing it directly in the field, or using the dictionary and the Command Editor to drag and drop variable names.Or you can call the Expression Builder to help you, by clicking in its button at the top of the expression.Or do a combination of both techniques, first writing some code and then calling the Builder, or the other way around, calling the Builder with a blank expression, and later finishing up the expression.</source>
        <translation>Para definir una nueva variable como indicador INDICATOR debe construir la expresión que se usará como filtro del %1. Puede escribir una expresión directamente en el campo o usar el diccionario y el editor de comandos para arrastrar nombres de variables. También puede llamar al constructor de expresiones para que le ayude, haciendo clic en su botón en la parte superior de la expresión. O combinar ambas técnicas: escribir primero algo de código y después llamar al constructor, o al revés, llamar al constructor con una expresión en blanco y terminar después la expresión.</translation>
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
        <translation>El constructor de expresiones puede ayudarle a escribir cualquier expresión. Abre el formulario del constructor de expresiones, donde puede escribir una expresión principalmente apuntando y haciendo clic con el ratón.</translation>
    </message>
</context>
<context>
    <name>InfoProperties</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Entity Properties</source>
        <translation>Propiedades de la entidad</translation>
    </message>
    <message>
        <source>Code Variable: </source>
        <translation>Variable de código: </translation>
    </message>
    <message>
        <source>Entity cannot be selected</source>
        <translation>La entidad no se puede seleccionar</translation>
    </message>
    <message>
        <source>Label Variable: </source>
        <translation>Variable de etiqueta: </translation>
    </message>
    <message>
        <source>Entity has not Label Variable</source>
        <translation>La entidad no tiene variable de etiqueta</translation>
    </message>
    <message>
        <source>Automatic weight variable [</source>
        <translation>Variable de ponderación automática [</translation>
    </message>
    <message>
        <source>No automatic weight</source>
        <translation>Sin ponderación automática</translation>
    </message>
    <message>
        <source>Virtual Entity - Mother is </source>
        <translation>Entidad virtual - Entidad padre: </translation>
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
        <translation>Faltante</translation>
    </message>
    <message>
        <source>NotApp</source>
        <translation>No aplicable</translation>
    </message>
    <message>
        <source>Variable Properties</source>
        <translation>Propiedades de la variable</translation>
    </message>
    <message>
        <source>Variable Categories</source>
        <translation>Categorías de la variable</translation>
    </message>
    <message>
        <source>Selected Entity</source>
        <translation>Entidad seleccionada</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Número de elementos</translation>
    </message>
    <message>
        <source>Expand Information</source>
        <translation>Ampliar la información</translation>
    </message>
    <message>
        <source>Properties Documentation</source>
        <translation>Documentación de las propiedades</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
</context>
<context>
    <name>LayerCollection</name>
    <message>
        <source>    Records Hit: %1    Records Total: %2    Percentage Hit: %3%    Fields: %4</source>
        <translation>    Registros alcanzados: %1    Total: %2    Alcanzado: %3%    Campos: %4</translation>
    </message>
</context>
<context>
    <name>LayerMapContextMenu</name>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Añadir capa</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Quitar capa</translation>
    </message>
    <message>
        <source>Extend map to full</source>
        <translation>Ver el mapa completo</translation>
    </message>
    <message>
        <source>Open Attribute Table</source>
        <translation>Abrir la tabla de atributos</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Unselection</source>
        <translation>Quitar la selección</translation>
    </message>
    <message>
        <source>Vortab Config</source>
        <translation>Configuración de Vortab</translation>
    </message>
    <message>
        <source>Vortab Analysis</source>
        <translation>Análisis de Vortab</translation>
    </message>
    <message>
        <source>Layer Properties</source>
        <translation>Propiedades de la capa</translation>
    </message>
    <message>
        <source>Export to MapServer Definition</source>
        <translation>Exportar a definición de servidor de mapas</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Propiedades del mapa</translation>
    </message>
</context>
<context>
    <name>ListViewContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Vista rápida</translation>
    </message>
    <message>
        <source>Move variable Up in the list</source>
        <translation>Subir la variable en la lista</translation>
    </message>
    <message>
        <source>Move variable Down in the list</source>
        <translation>Bajar la variable en la lista</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Borrar la variable</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> Home </source>
        <translation> Inicio </translation>
    </message>
    <message>
        <source> Project </source>
        <translation> Proyecto </translation>
    </message>
    <message>
        <source>  Dictionary  </source>
        <translation>  Diccionario  </translation>
    </message>
    <message>
        <source> File </source>
        <translation> Archivo </translation>
    </message>
    <message>
        <source>   Basic Statistics   </source>
        <translation>   Estadísticas básicas   </translation>
    </message>
    <message>
        <source>   Easy Indicators   </source>
        <translation>   Indicadores fáciles   </translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source> Window </source>
        <translation> Ventana </translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Ayuda </translation>
    </message>
    <message>
        <source>The project file does not exists in the selected path</source>
        <translation>El archivo de proyecto no existe en la ruta seleccionada</translation>
    </message>
    <message>
        <source>The prjx project extension is supported in read-only mode, if you want to make changes you must save the project in the new JSON format.</source>
        <translation>La extensión de proyecto prjx se admite solo en modo lectura; si quiere hacer cambios debe guardar el proyecto en el nuevo formato JSON.</translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Error %s al enviar el evento</translation>
    </message>
    <message>
        <source>Save Dictionary</source>
        <translation>Guardar diccionario</translation>
    </message>
    <message>
        <source>Do you want to save the changes in the dictionary?</source>
        <translation>¿Desea guardar los cambios del diccionario?</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Switch between tabs and windows</source>
        <translation>Alternar entre pestañas y ventanas</translation>
    </message>
    <message>
        <source>The project file %1 was refused: %2.</source>
        <translation>El archivo de proyecto %1 fue rechazado: %2.</translation>
    </message>
    <message>
        <source>The file is not valid</source>
        <translation>El archivo no es válido</translation>
    </message>
</context>
<context>
    <name>MapLayerProperties</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Shape name:</source>
        <translation>Nombre del archivo shape:</translation>
    </message>
    <message>
        <source>Projection:</source>
        <translation>Proyección:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Layer Extent</source>
        <translation>Extensión de la capa</translation>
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
        <translation>Información</translation>
    </message>
    <message>
        <source>Label features using</source>
        <translation>Etiquetar los elementos con</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Clases</translation>
    </message>
    <message>
        <source>Properties of the layer</source>
        <translation>Propiedades de la capa</translation>
    </message>
    <message>
        <source>Under construction</source>
        <translation>En construcción</translation>
    </message>
    <message>
        <source>Feature under construction</source>
        <translation>Funcionalidad en construcción</translation>
    </message>
</context>
<context>
    <name>MappingData</name>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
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
        <translation>Directorios de mapas</translation>
    </message>
</context>
<context>
    <name>MaximumTab</name>
    <message>
        <source>Expression to Calculate the Maximum</source>
        <translation>Expresión para calcular el máximo</translation>
    </message>
</context>
<context>
    <name>MedianTab</name>
    <message>
        <source>Expression to Calculate the Median</source>
        <translation>Expresión para calcular la mediana</translation>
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
        <translation>Palabras: </translation>
    </message>
    <message>
        <source>Chars: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Line: </source>
        <translation>Línea: </translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Columna: </translation>
    </message>
</context>
<context>
    <name>MinimumTab</name>
    <message>
        <source>Expression to Calculate the Minimum</source>
        <translation>Expresión para calcular el mínimo</translation>
    </message>
</context>
<context>
    <name>MultiSelectComboBox</name>
    <message>
        <source>Search..</source>
        <translation>Buscar..</translation>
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
        <translation>Selección</translation>
    </message>
    <message>
        <source>Map Composition</source>
        <translation>Composición de mapa</translation>
    </message>
    <message>
        <source>Table Style</source>
        <translation>Estilo de tabla</translation>
    </message>
    <message>
        <source>Graph Style</source>
        <translation>Estilo de gráfico</translation>
    </message>
    <message>
        <source>New table style</source>
        <translation>Nuevo estilo de tabla</translation>
    </message>
    <message>
        <source>New graph style</source>
        <translation>Nuevo estilo de gráfico</translation>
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
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Asistente</translation>
    </message>
</context>
<context>
    <name>NumberTab</name>
    <message>
        <source>Entity Starting Number</source>
        <translation>Entidad que reinicia la numeración</translation>
    </message>
    <message>
        <source>This is the entity that will be the basis of the numbering. For each element of this entity the numbering will be restarted at one.For every element of the defined entity the number will be increased by one, and the result will be stored in the defined variable.This entity has to be at a higher level of the defined variable. For example, if you want to number persons in a county, PERSON is the entity of the defined variable and COUNTY is the base entity.</source>
        <translation>Esta es la entidad que sirve de base para la numeración. La numeración vuelve a empezar en uno para cada elemento de esta entidad. Para cada elemento de la entidad definida el número aumenta en uno, y el resultado se guarda en la variable definida. Esta entidad debe estar en un nivel superior al de la variable definida. Por ejemplo, si quiere numerar las personas de un municipio, PERSON es la entidad de la variable definida y COUNTY es la entidad base.</translation>
    </message>
</context>
<context>
    <name>NumeratorTab</name>
    <message>
        <source>Variable to be recoded for the NUMERATOR part of the FRACTION</source>
        <translation>Variable a recodificar para la parte NUMERATOR de FRACTION</translation>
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
        <translation>Título de la tabla</translation>
    </message>
    <message>
        <source>Optional title to be shown in the output</source>
        <translation>Título opcional que se muestra en la salida</translation>
    </message>
    <message>
        <source>Clear table title</source>
        <translation>Borrar el título de la tabla</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>You can choose the number of decimals to be presented in the table.</source>
        <translation>Puede elegir el número de decimales que se presentan en la tabla.</translation>
    </message>
    <message>
        <source>If left blank, the system will use the default established in the Rundef command, or in Preferences (in this order).</source>
        <translation>Si se deja en blanco, el sistema usa el valor por defecto establecido en el comando RUNDEF o, si no, en Preferencias (en este orden).</translation>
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
        <translation>Ejecución cancelada</translation>
    </message>
    <message>
        <source>Compilation by block successful, no errors or warnings found</source>
        <translation>Compilación por bloque correcta, no se encontraron errores ni advertencias</translation>
    </message>
    <message>
        <source>Compilation successful, no errors or warnings found</source>
        <translation>Compilación correcta, no se encontraron errores ni advertencias</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Program code is empty</source>
        <translation>El código del programa está vacío</translation>
    </message>
    <message>
        <source>The executing program is empty</source>
        <translation>El programa a ejecutar está vacío</translation>
    </message>
</context>
<context>
    <name>ProcessGraphics</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Main Window</source>
        <translation>Ventana principal</translation>
    </message>
</context>
<context>
    <name>ProcessPage</name>
    <message>
        <source>Decimals:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Use automatic weight</source>
        <translation>Usar la ponderación automática</translation>
    </message>
    <message>
        <source>To enable the use of internal weight connected with the entity</source>
        <translation>Activa el uso de la ponderación interna asociada a la entidad</translation>
    </message>
    <message>
        <source>Define indicators in percentage (* 100)</source>
        <translation>Definir los indicadores en porcentaje (* 100)</translation>
    </message>
    <message>
        <source>Show the indicator as a percentage</source>
        <translation>Mostrar el indicador como porcentaje</translation>
    </message>
    <message>
        <source>Number of default decimals for all the decimals results</source>
        <translation>Número de decimales por defecto de todos los resultados decimales</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Sin mensajes</translation>
    </message>
    <message>
        <source>Only error messages</source>
        <translation>Solo mensajes de error</translation>
    </message>
    <message>
        <source>All messages</source>
        <translation>Todos los mensajes</translation>
    </message>
    <message>
        <source>Maximum messages</source>
        <translation>Máximo de mensajes</translation>
    </message>
    <message>
        <source>Maximum warning and error messages to be shown</source>
        <translation>Máximo de mensajes de advertencia y de error que se muestran</translation>
    </message>
</context>
<context>
    <name>ProcessProgramSPC</name>
    <message>
        <source>Execution Canceled</source>
        <translation>Ejecución cancelada</translation>
    </message>
    <message>
        <source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source>
        <translation>Por favor, &lt;b&gt;abra&lt;/b&gt; un archivo de programa o &lt;b&gt;escriba&lt;/b&gt; un comando </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source> [Unsaved]</source>
        <translation> [Sin guardar]</translation>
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
        <translation>No se puede abrir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation>No se puede guardar el archivo: </translation>
    </message>
    <message>
        <source>Clear error list</source>
        <translation>Vaciar la lista de errores</translation>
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
        <translation>Copiar la lista de errores</translation>
    </message>
    <message>
        <source>DEPRECATED</source>
        <translation>OBSOLETO</translation>
    </message>
    <message>
        <source>Do you want to save the changes to </source>
        <translation>¿Desea guardar los cambios de </translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation>Documento guardado</translation>
    </message>
    <message>
        <source>Error de formato</source>
        <translation>Error de formato</translation>
    </message>
    <message>
        <source>&lt;b&gt;Aparentemente el formato del texto del error recibido desde el VorEngine no coincide con el formato definido inicialmente, por lo que no es posible navegar a la línea del código donde se produce el error&lt;/b&gt; </source>
        <translation>&lt;b&gt;Aparentemente el formato del texto del error recibido desde el VorEngine no coincide con el formato definido inicialmente, por lo que no es posible navegar a la línea del código donde se produce el error&lt;/b&gt; </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lenguaje:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>SUGGESTION</source>
        <translation>SUGERENCIA</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>USE</source>
        <translation>USE</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Untitled document</source>
        <translation>Documento sin título</translation>
    </message>
    <message>
        <source>Vorx Command Set (*.spc)</source>
        <translation>Conjunto de comandos Vorx (*.spc)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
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
        <translation>Sangría automática</translation>
    </message>
    <message>
        <source>Compile the program</source>
        <translation>Compilar el programa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Document printer</source>
        <translation>Impresora de documentos</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Go To...</source>
        <translation>Ir a...</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Ir a la línea</translation>
    </message>
    <message>
        <source>GoTo</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lenguaje</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Reemplazar...</translation>
    </message>
    <message>
        <source>Run Program</source>
        <translation>Ejecutar el programa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Show the available commands syntax</source>
        <translation>Mostrar la sintaxis de los comandos disponibles</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>SyntaxClue</source>
        <translation>Ayuda de sintaxis</translation>
    </message>
    <message>
        <source>Time/Date</source>
        <translation>Hora/Fecha</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>The typed code is incomplete to show a %1 assistant window</source>
        <translation>El código escrito está incompleto para mostrar la ventana del asistente %1</translation>
    </message>
</context>
<context>
    <name>ProcessTable</name>
    <message>
        <source>ERROR: Especified path doesn&apos;t exist</source>
        <translation>ERROR: la ruta indicada no existe</translation>
    </message>
    <message>
        <source>This window does not write files of this format: </source>
        <translation>Esta ventana no escribe archivos de este formato: </translation>
    </message>
    <message>
        <source>This format cannot be appended to; the file was left as it was: </source>
        <translation>Este formato no admite añadir datos; el archivo quedó como estaba: </translation>
    </message>
    <message>
        <source>ERROR: %1 could not be written: %2</source>
        <translation>ERROR: no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Table result was exported directly on: </source>
        <translation>El resultado de la tabla se exportó directamente en: </translation>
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
        <translation>CSV (etiqueta como encabezado)</translation>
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
        <translation>Orden</translation>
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
        <translation>CSV (nombre como encabezado)</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ponderación</translation>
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
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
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
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Select a table</source>
        <translation>Seleccione una tabla</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>Exportación terminada</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Exportación finalizada</source>
        <translation>Exportación finalizada</translation>
    </message>
    <message>
        <source>Seleccione al menos una tabla para exportar</source>
        <translation>Seleccione al menos una tabla para exportar</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <source>Creating Table</source>
        <translation>Creando tabla</translation>
    </message>
    <message>
        <source>Dicctionary Selection</source>
        <translation>Selección de diccionario</translation>
    </message>
    <message>
        <source>Execution Canceled</source>
        <translation>Ejecución cancelada</translation>
    </message>
    <message>
        <source>Execution Failed</source>
        <translation>La ejecución falló</translation>
    </message>
    <message>
        <source>Execution Finished</source>
        <translation>Ejecución terminada</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Table Created</source>
        <translation>Tabla creada</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source>
        <translation>&lt;b&gt;Seleccione al menos un diccionario&lt;/b&gt; </translation>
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
        <translation>Directorios de programas</translation>
    </message>
</context>
<context>
    <name>ProjectCreationWizard</name>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Asistente</translation>
    </message>
    <message>
        <source>Cancel the changes and return to the main window</source>
        <translation>Cancelar los cambios y volver a la ventana principal</translation>
    </message>
    <message>
        <source>Go to the next panel</source>
        <translation>Ir al panel siguiente</translation>
    </message>
    <message>
        <source>Return to the previous panel</source>
        <translation>Volver al panel anterior</translation>
    </message>
    <message>
        <source>Enable (or disable) the wizard navigation</source>
        <translation>Activar (o desactivar) la navegación del asistente</translation>
    </message>
    <message>
        <source>New Custom Project</source>
        <translation>Nuevo proyecto personalizado</translation>
    </message>
    <message>
        <source>The %1 %2 is not complete yet. Are you sure you want to quit?</source>
        <translation>El %1 %2 aún no está completo. ¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
</context>
<context>
    <name>ProjectPanels</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Selections</source>
        <translation>Selecciones</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Table Styles</source>
        <translation>Estilos de tabla</translation>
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
        <translation>Documentación</translation>
    </message>
</context>
<context>
    <name>ProjectToolBar</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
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
        <translation>Activar</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Asistente</translation>
    </message>
    <message>
        <source>Enable (or Disable) the wizard navigation</source>
        <translation>Activar (o desactivar) la navegación del asistente</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save the project contents into a new Project file</source>
        <translation>Guardar el contenido del proyecto en un archivo de proyecto nuevo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the changes and return to the main window</source>
        <translation>Cancelar los cambios y volver a la ventana principal</translation>
    </message>
    <message>
        <source>New Standard Project</source>
        <translation>Nuevo proyecto estándar</translation>
    </message>
    <message>
        <source>New Custom Project</source>
        <translation>Nuevo proyecto personalizado</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Project has been modified. Save modifications?</source>
        <translation>El proyecto ha sido modificado. ¿Guardar las modificaciones?</translation>
    </message>
</context>
<context>
    <name>PyramidGraphicBuilder</name>
    <message>
        <source># Cases</source>
        <translation>N.º de casos</translation>
    </message>
</context>
<context>
    <name>QAbstractItemModel</name>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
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
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>Horizontal Bar</source>
        <translation>Barras horizontales</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirámide</translation>
    </message>
    <message>
        <source>Stacked Bar</source>
        <translation>Barras apiladas</translation>
    </message>
</context>
<context>
    <name>QCodeEditor</name>
    <message>
        <source>Untitled document</source>
        <translation>Documento sin título</translation>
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
        <translation>Lista de tablas</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Vista rápida</translation>
    </message>
</context>
<context>
    <name>RangeTab</name>
    <message>
        <source>Invalid MIN value in the ranges</source>
        <translation>Valor MIN no válido en los rangos</translation>
    </message>
    <message>
        <source>Invalid MAX value in the ranges</source>
        <translation>Valor MAX no válido en los rangos</translation>
    </message>
    <message>
        <source>Numeric variables need a range to define the scope of its values.It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each line in the grid is a range element. You can add, remove or clear the entire range grid.</source>
        <translation>Las variables numéricas necesitan un rango que defina el alcance de sus valores. Puede ser un rango único, por ejemplo 0-9, o una definición de varios rangos (tantos como necesite). Cada línea de la cuadrícula es un elemento del rango. Puede añadir o quitar elementos, o borrar toda la cuadrícula de rangos.</translation>
    </message>
</context>
<context>
    <name>RatioTab</name>
    <message>
        <source>Origen</source>
        <translation>Origen</translation>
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
        <translation>Añadir un nuevo rango a la lista</translation>
    </message>
    <message>
        <source>Remove the selected range from the list</source>
        <translation>Quitar de la lista el rango seleccionado</translation>
    </message>
    <message>
        <source>Clear all ranges in the list</source>
        <translation>Borrar todos los rangos de la lista</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ] in the </source>
        <translation>Nombre de variable no válido [ %1 ] en la </translation>
    </message>
    <message>
        <source>Invalid entity [ %1 ] in the </source>
        <translation>Entidad no válida [ %1 ] en la </translation>
    </message>
    <message>
        <source>expression</source>
        <translation>expresión</translation>
    </message>
    <message>
        <source>No especifiaction was informed in the indicator range [%1]</source>
        <translation>No se indicó ninguna especificación en el rango del indicador [%1]</translation>
    </message>
    <message>
        <source>Conversion error in indicator range [%1] [%2] %3</source>
        <translation>Error de conversión en el rango del indicador [%1] [%2] %3</translation>
    </message>
    <message>
        <source>Invalid MIN value in the RATIO ranges</source>
        <translation>Valor MIN no válido en los rangos de RATIO</translation>
    </message>
    <message>
        <source>Invalid MAX value in the RATIO ranges</source>
        <translation>Valor MAX no válido en los rangos de RATIO</translation>
    </message>
    <message>
        <source>To define a new variable as a FRACTION indicator you need to inform the source variable name to filter its categories for the %1.You can type the variable name directly in this field, or drag and drop the variable name from the dictionary.If the source variable is a previously defined variable in the program, you can drag and drop its name from the program, or copy (Ctrl-C) and paste (Ctrl-V) it.</source>
        <translation>Para definir una nueva variable como indicador FRACTION debe indicar el nombre de la variable de origen para filtrar sus categorías para el %1. Puede escribir el nombre de la variable directamente en este campo o arrastrarlo desde el diccionario. Si la variable de origen es una variable definida antes en el programa, puede arrastrar su nombre desde el programa o copiarlo (Ctrl-C) y pegarlo (Ctrl-V).</translation>
    </message>
    <message>
        <source>The FRACTION indicator needs a range to define the scope of the elements to be counted in the %1.It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each line in the grid is a range element. You can add, remove or clear the entire range grid.Range values can be inclusive (using the parenthesis () as separators) or exclusive (using the brackets [] as separators).These separators can be set directly in the appropriate begin and end grid columns, or you can use the Combobox to define them.</source>
        <translation>El indicador FRACTION necesita un rango que defina el alcance de los elementos a contar en el %1. Puede ser un rango único, por ejemplo 0-9, o una definición de varios rangos (tantos como necesite). Cada línea de la cuadrícula es un elemento del rango. Puede añadir o quitar elementos, o borrar toda la cuadrícula de rangos. Los valores del rango pueden ser inclusivos (con los paréntesis () como separadores) o exclusivos (con los corchetes [] como separadores). Estos separadores pueden fijarse directamente en las columnas de inicio y fin de la cuadrícula, o puede usar la lista desplegable para definirlos.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Variable to be recoded for the RATIO</source>
        <translation>Variable a recodificar para RATIO</translation>
    </message>
    <message>
        <source>Write the lowest limit in the range </source>
        <translation>Escriba el límite inferior del rango </translation>
    </message>
    <message>
        <source>Write the highest limit in the range</source>
        <translation>Escriba el límite superior del rango</translation>
    </message>
    <message>
        <source>Minimum and Maximum range values</source>
        <translation>Valores mínimo y máximo del rango</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nombre de variable no válido [ %1 ]</translation>
    </message>
    <message>
        <source>It is expected a variable from entities under [ %1 ]</source>
        <translation>Se espera una variable de las entidades por debajo de [ %1 ]</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>No se encontró la variable</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>No es posible usar variables de tipo String</translation>
    </message>
    <message>
        <source>To define a new variable as a RATIO indicator you need to inform the source variable name to filter its categories.You can type the variable name directly in this field, or drag and drop the variable name from the dictionary.If the source variable is a previously defined variable in the program, you can drag and drop its name from the program, or copy (Ctrl-C) and paste (Ctrl-V) it.</source>
        <translation>Para definir una nueva variable como indicador RATIO debe indicar el nombre de la variable de origen para filtrar sus categorías. Puede escribir el nombre de la variable directamente en este campo o arrastrarlo desde el diccionario. Si la variable de origen es una variable definida antes en el programa, puede arrastrar su nombre desde el programa o copiarlo (Ctrl-C) y pegarlo (Ctrl-V).</translation>
    </message>
    <message>
        <source>The RATIO indicator needs a range to define the scope of the elements to be counted in the numerator.It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each line in the grid is a range element. You can add, remove or clear the entire range grid.Range values can be inclusive (using the parenthesis () as separators) or exclusive (using the brackets [] as separators).These separators can be set directly in the appropriate begin and end grid columns, or you can use the Combobox to define them.</source>
        <translation>El indicador RATIO necesita un rango que defina el alcance de los elementos a contar en el numerador. Puede ser un rango único, por ejemplo 0-9, o una definición de varios rangos (tantos como necesite). Cada línea de la cuadrícula es un elemento del rango. Puede añadir o quitar elementos, o borrar toda la cuadrícula de rangos. Los valores del rango pueden ser inclusivos (con los paréntesis () como separadores) o exclusivos (con los corchetes [] como separadores). Estos separadores pueden fijarse directamente en las columnas de inicio y fin de la cuadrícula, o puede usar la lista desplegable para definirlos.</translation>
    </message>
    <message>
        <source>The LOWEST and HIGHEST buttons can be used to establish the minimum and maximum values for a range.If clicked, they will assign the lowest or highest value to the range where the cursor is.LOWEST is for the starting range value and HIGHEST is for the ending range value.The actual minimum and maximum values will depend if the variable is INTEGER or REAL. </source>
        <translation>Los botones LOWEST y HIGHEST sirven para establecer los valores mínimo y máximo de un rango. Al hacer clic en ellos, asignan el valor más bajo o más alto al rango donde está el cursor. LOWEST es para el valor inicial del rango y HIGHEST para el valor final. Los valores mínimo y máximo reales dependen de si la variable es INTEGER o REAL. </translation>
    </message>
</context>
<context>
    <name>RecentFileMenu</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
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
        <translation>Origen</translation>
    </message>
    <message>
        <source>Variable to be recoded </source>
        <translation>Variable a recodificar </translation>
    </message>
    <message>
        <source>Set ELSE value</source>
        <translation>Fijar el valor ELSE</translation>
    </message>
    <message>
        <source>Code for the ELSE clause</source>
        <translation>Código de la cláusula ELSE</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>No complete recode intervals were specified</source>
        <translation>No se indicó ningún intervalo de recodificación completo</translation>
    </message>
    <message>
        <source>Defined variable by a VORCODE statement should be of type INTEGER or BOOL</source>
        <translation>La variable definida por una recodificación debe ser de tipo INTEGER o BOOL</translation>
    </message>
    <message>
        <source>Invalid From value in the RECODE ranges</source>
        <translation>Valor Desde no válido en los intervalos de RECODE</translation>
    </message>
    <message>
        <source>Invalid To value in the RECODE ranges</source>
        <translation>Valor Hasta no válido en los intervalos de RECODE</translation>
    </message>
    <message>
        <source>Invalid Code clause in the RECODE ranges</source>
        <translation>Código no válido en los intervalos de RECODE</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Quitar de la lista el elemento seleccionado</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Borrar todos los elementos de la lista</translation>
    </message>
    <message>
        <source>Insert LOWEST code in the list element</source>
        <translation>Insertar el código LOWEST en el elemento de la lista</translation>
    </message>
    <message>
        <source>Insert HIGHEST code in the list element</source>
        <translation>Insertar el código HIGHEST en el elemento de la lista</translation>
    </message>
    <message>
        <source>ELSE</source>
        <translation>ELSE</translation>
    </message>
    <message>
        <source>Range values writting in the format min_val, max_val and to_val or a list of values to be recoded to to_val</source>
        <translation>Valores de rango escritos con el formato valor_mín, valor_máx y valor_destino, o lista de valores a recodificar en valor_destino</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nombre de variable no válido [ %1 ]</translation>
    </message>
    <message>
        <source> in the [RECODE] expression
</source>
        <translation> en la expresión [RECODE]
</translation>
    </message>
    <message>
        <source>It is expected a variable from entities over [ %1 ]</source>
        <translation>Se espera una variable de las entidades por encima de [ %1 ]</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>No se encontró la variable</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>No es posible usar variables de tipo String</translation>
    </message>
    <message>
        <source>To recode a variable in category groups you need to inform the name of the source variable to be recoded.You can type the variable name directly in this field, or drag and drop the variable name from the dictionary.If the source variable is a previously defined variable in the program, you can drag and drop its name from the Command Editor, or copy (Ctrl-C) and paste (Ctrl-V) it. </source>
        <translation>Para recodificar una variable en grupos de categorías debe indicar el nombre de la variable de origen a recodificar. Puede escribir el nombre de la variable directamente en este campo o arrastrarlo desde el diccionario. Si la variable de origen es una variable definida antes en el programa, puede arrastrar su nombre desde el editor de comandos o copiarlo (Ctrl-C) y pegarlo (Ctrl-V). </translation>
    </message>
    <message>
        <source>The LOWEST and HIGHEST buttons can be used to establish the minimum and maximum values for a range.If clicked, they will assign the lowest or highest value to the range where the cursor is.LOWEST is for the starting range value and HIGHEST is for the ending range value.The actual minimum and maximum values will depend if the variable is INTEGER or REAL. </source>
        <translation>Los botones LOWEST y HIGHEST sirven para establecer los valores mínimo y máximo de un rango. Al hacer clic en ellos, asignan el valor más bajo o más alto al rango donde está el cursor. LOWEST es para el valor inicial del rango y HIGHEST para el valor final. Los valores mínimo y máximo reales dependen de si la variable es INTEGER o REAL. </translation>
    </message>
    <message>
        <source>The ELSE button is used to establish a value for the new defined variable if the incoming value does not satisfy any of the recode ranges.If clicked, it opens an edit field for you to enter the ELSE value.If an ELSE value is not informed, the incoming values that does not satisfy any recode ranges will be assigned as it is to the defined variable.The ELSE value has to be a positive integer, or one of the words TRUE or FALSE if the recoded variable is BOOL. </source>
        <translation>El botón ELSE sirve para establecer un valor para la nueva variable definida cuando el valor de entrada no cumple ninguno de los rangos de recodificación. Al hacer clic en él, se abre un campo de edición para que escriba el valor ELSE. Si no se indica un valor ELSE, los valores de entrada que no cumplen ningún rango de recodificación se asignan tal cual a la variable definida. El valor ELSE debe ser un entero positivo, o una de las palabras TRUE o FALSE si la variable recodificada es BOOL. </translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>VorX Dictionary Report</source>
        <translation>Informe de diccionario de VorX</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Geographic Area</source>
        <translation>Área geográfica</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ponderación</translation>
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
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Crosstab</source>
        <translation>Tabla cruzada</translation>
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
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Cumulative %</source>
        <translation>% acumulado</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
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
        <translation>Suma</translation>
    </message>
    <message>
        <source>Table operation</source>
        <translation>Operación de tablas</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Area list</source>
        <translation>Lista de áreas</translation>
    </message>
    <message>
        <source>Table list</source>
        <translation>Lista de tablas</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>Sin tipo</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Whole database</source>
        <translation>Toda la base de datos</translation>
    </message>
</context>
<context>
    <name>ResultTreeViewContextMenu</name>
    <message>
        <source>Exportar Selección</source>
        <translation>Exportar Selección</translation>
    </message>
    <message>
        <source>Seleccionar Todo</source>
        <translation>Seleccionar Todo</translation>
    </message>
    <message>
        <source>Deseleccionar Todo</source>
        <translation>Deseleccionar Todo</translation>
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
        <translation>Asistente RUNDEF_</translation>
    </message>
</context>
<context>
    <name>RundefCentralWidget</name>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>RUNDEF</source>
        <translation>RUNDEF</translation>
    </message>
    <message>
        <source>Selection inline</source>
        <translation>Selección en línea</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>Optional to define a program name. An alphanumeric string, starting with a letter no intervening </source>
        <translation>Opcional, para definir un nombre de programa. Una cadena alfanumérica que empieza por una letra, sin </translation>
    </message>
    <message>
        <source>my_program</source>
        <translation>mi_programa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Optional, to define a program title. Free text </source>
        <translation>Opcional, para definir un título de programa. Texto libre </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Choose one of the available selection files in the list</source>
        <translation>Elija uno de los archivos de selección de la lista</translation>
    </message>
    <message>
        <source>Choose a selection file</source>
        <translation>Elija un archivo de selección</translation>
    </message>
    <message>
        <source>Delete the selection file and select ALL cases</source>
        <translation>Borrar el archivo de selección y seleccionar TODOS los casos</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Label for the geographical selection file</source>
        <translation>Etiqueta del archivo de selección geográfica</translation>
    </message>
    <message>
        <source>Label for the filter expression</source>
        <translation>Etiqueta de la expresión de filtro</translation>
    </message>
    <message>
        <source>Pre-defined filter expressions</source>
        <translation>Expresiones de filtro predefinidas</translation>
    </message>
    <message>
        <source>Enter here the entities and codes for the selection</source>
        <translation>Escriba aquí las entidades y los códigos de la selección</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidad</translation>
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
        <translation>Tamaño del código:</translation>
    </message>
    <message>
        <source>Indicates the size of the composite code</source>
        <translation>Indica el tamaño del código compuesto</translation>
    </message>
    <message>
        <source>Add an element in the list</source>
        <translation>Añadir un elemento a la lista</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Quitar de la lista el elemento seleccionado</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Borrar todos los elementos de la lista</translation>
    </message>
    <message>
        <source>Number of decimals to be used in the whole program. The default is stablished in preferences </source>
        <translation>Número de decimales que se usa en todo el programa. El valor por defecto se establece en Preferencias </translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Dictionary filename</source>
        <translation>Nombre del archivo de diccionario</translation>
    </message>
    <message>
        <source>Choose a table style file</source>
        <translation>Elija un archivo de estilo de tabla</translation>
    </message>
    <message>
        <source>Clean the table style file entry</source>
        <translation>Borrar la entrada del archivo de estilo de tabla</translation>
    </message>
    <message>
        <source>Choose a graph style file</source>
        <translation>Elija un archivo de estilo de gráfico</translation>
    </message>
    <message>
        <source>Clean the graph style file entry</source>
        <translation>Borrar la entrada del archivo de estilo de gráfico</translation>
    </message>
    <message>
        <source>Choose a map style file</source>
        <translation>Elija un archivo de estilo de mapa</translation>
    </message>
    <message>
        <source>Clean the map style file entry</source>
        <translation>Borrar la entrada del archivo de estilo de mapa</translation>
    </message>
    <message>
        <source>Composition file to be used as the table style for all the tables in the program</source>
        <translation>Archivo de composición que se usará como estilo de tabla de todas las tablas del programa</translation>
    </message>
    <message>
        <source>Composition file to be used as the graph style for all the table graphs in the program</source>
        <translation>Archivo de composición que se usará como estilo de gráfico de todos los gráficos de tablas del programa</translation>
    </message>
    <message>
        <source>Composition file to be used as the map style for all the table maps in the program</source>
        <translation>Archivo de composición que se usará como estilo de mapa de todos los mapas de tablas del programa</translation>
    </message>
    <message>
        <source>The input [%1] table style file does not exists</source>
        <translation>El archivo de estilo de tabla indicado [%1] no existe</translation>
    </message>
    <message>
        <source>The input [%1] graph style file does not exists</source>
        <translation>El archivo de estilo de gráfico indicado [%1] no existe</translation>
    </message>
    <message>
        <source>The input [%1] map style file does not exists</source>
        <translation>El archivo de estilo de mapa indicado [%1] no existe</translation>
    </message>
    <message>
        <source>The maximum elements number has been reached</source>
        <translation>Se alcanzó el número máximo de elementos</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>Archivos de selección VorX (*.json)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>RUNDEF is an optional command, to establish the overall conditions and options of the program environment. If it exists, it has to be unique and be the very first command in the program (only comments can come before the RUNDEF).As the command itself is optional, all its clauses are also optional.</source>
        <translation>RUNDEF es un comando opcional que establece las condiciones y opciones generales del entorno del programa. Si existe, debe ser único y ser el primer comando del programa (antes de RUNDEF solo puede haber comentarios). Como el propio comando es opcional, todas sus cláusulas también lo son.</translation>
    </message>
    <message>
        <source>Name - to define a program name. An alphanumeric string, starting with a letter, no intervening blanks.</source>
        <translation>Nombre - para definir un nombre de programa. Una cadena alfanumérica que empieza por una letra, sin espacios.</translation>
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
        <translation>Selección - para indicar la selección geográfica que se usará para definir el área de la base de datos a la que se aplica el programa.
El valor por defecto es TODA la base de datos. En la lista desplegable el programa muestra todos los archivos de selección registrados en el proyecto. 
Si ninguno le sirve, puede construir una selección sencilla con la opción INLINE SELECTION, o buscar un archivo de selección con el botón de navegación a la derecha de la lista desplegable.
Construir una INLINE SELECTION - Después de elegir esta opción, vaya a la pestaña INLINE SELECTION.
Cada línea de la cuadrícula será un elemento de la selección. Puede ser un elemento único o estar compuesta por varios elementos. Un elemento tiene el nombre de una entidad, un código (y, opcionalmente, una etiqueta).
 Para crear un elemento, use la lista desplegable de entidades para elegir la entidad que desea y arrastre su nombre a la línea del elemento.
Después, defina el código del elemento, que debe tener el mismo número de posiciones que el código de la entidad.
 Por ejemplo, si define un COUNTY en la base de datos ZERV, debe indicar 5 para el primer municipio, 6 para el segundo municipio, etc.
 Si quiere seleccionar un DISTRICT, debe indicar el código completo, compuesto por el código del municipio y el código del distrito, como 503.</translation>
    </message>
    <message>
        <source>FILTER - to define a logical expression that will be used as a filter for the program to choose the database records for processing. If the expression result is TRUE, the record will be processed.
There are three ways to establish a Filter expression:
1. Write the expression directly in the field (you can drag and drop variable names from the dictionary);
2. Call the Expression builder using the button at the right side of the Filter field;
3. Use one of the FILTER expressions belonging to the Project (choose the expression in the combobox below the Filter field).</source>
        <translation>FILTER - para definir una expresión lógica que se usará como filtro para que el programa elija los registros de la base de datos que se procesan. Si el resultado de la expresión es TRUE, el registro se procesa.
Hay tres maneras de establecer una expresión de filtro:
1. Escribir la expresión directamente en el campo (puede arrastrar nombres de variables desde el diccionario);
2. Llamar al constructor de expresiones con el botón a la derecha del campo Filtro;
3. Usar una de las expresiones FILTER del proyecto (elija la expresión en la lista desplegable debajo del campo Filtro).</translation>
    </message>
    <message>
        <source>Decimals - number of decimal places to be used by all table commands. The default is established in Preferences.</source>
        <translation>Decimales - número de decimales que usan todos los comandos de tabla. El valor por defecto se establece en Preferencias.</translation>
    </message>
    <message>
        <source>No automatic weight - to override the usage of the automatic weight established in Preferences, for all the program calculations. For databases storing sample surveys, the weighting factor can be determined for each entity, and the program uses this weight when doing the table calculations. This option forces the program to do the calculations not using the weights.</source>
        <translation>Sin ponderación automática - para anular el uso de la ponderación automática establecida en Preferencias en todos los cálculos del programa. En las bases de datos de encuestas por muestreo, el factor de ponderación puede determinarse para cada entidad, y el programa usa esta ponderación al hacer los cálculos de las tablas. Esta opción obliga al programa a hacer los cálculos sin usar las ponderaciones.</translation>
    </message>
    <message>
        <source>Automatic weight - to force the usage of the automatic weight, even if it was not stated established in Preferences.</source>
        <translation>Ponderación automática - para forzar el uso de la ponderación automática, aunque no esté establecida en Preferencias.</translation>
    </message>
    <message>
        <source>Table style file - sets the style for the presentation of all the tables in the program. It defines elements such as footnotes, the placement of totals, etc.</source>
        <translation>Archivo de estilo de tabla - establece el estilo de presentación de todas las tablas del programa. Define elementos como las notas al pie, la posición de los totales, etc.</translation>
    </message>
    <message>
        <source>Graph style file - sets the style for the presentation of all the table graphs in the program. It defines elements such as the graph type, the color scheme, two or three dimensions, etc.</source>
        <translation>Archivo de estilo de gráfico - establece el estilo de presentación de todos los gráficos de tablas del programa. Define elementos como el tipo de gráfico, la combinación de colores, dos o tres dimensiones, etc.</translation>
    </message>
    <message>
        <source>Map style file - sets the style for the presentation of all the table maps in the program. It defines elements such as legends, north arrow, coloring, line widths, etc.</source>
        <translation>Archivo de estilo de mapa - establece el estilo de presentación de todos los mapas de tablas del programa. Define elementos como las leyendas, la flecha del norte, los colores, el grosor de las líneas, etc.</translation>
    </message>
    <message>
        <source>RUNDEF is an optional command, to establish the overall conditions and options of the program environment. If it exists, it has to be unique and be the very first command in the program (only comments can come before the RUNDEF).

As the command itself is optional, all its clauses are also optional.

This field is used to define a program name. An alphanumeric string, starting with a letter, no intervening blanks.</source>
        <translation>RUNDEF es un comando opcional que establece las condiciones y opciones generales del entorno del programa. Si existe, debe ser único y ser el primer comando del programa (antes de RUNDEF solo puede haber comentarios).

Como el propio comando es opcional, todas sus cláusulas también lo son.

Este campo sirve para definir un nombre de programa. Una cadena alfanumérica que empieza por una letra, sin espacios.</translation>
    </message>
    <message>
        <source>The RUNDEF Title is optional and comes in a free text format.It can be useful to find a program in a crowded directory, since it is shown in the VorX Explorer.</source>
        <translation>El título de RUNDEF es opcional y de texto libre. Puede servir para encontrar un programa en un directorio con muchos archivos, ya que se muestra en el explorador de VorX.</translation>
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
        <translation>SELECTION - Para indicar la selección geográfica que se usará para definir el área de la base de datos a la que se aplica el programa.

El valor por defecto es TODA la base de datos.
En la lista desplegable el programa muestra todos los archivos de selección registrados en el proyecto. Si ninguno le sirve, puede construir una selección sencilla con la opción INLINE SELECTION, o buscar un archivo de selección con el botón de navegación a la derecha de la lista desplegable.

Construir una INLINE SELECTION - Después de elegir esta opción, vaya a la pestaña INLINE SELECTION. Cada línea de la cuadrícula será un elemento de la selección.
Puede ser un elemento único o estar compuesta por varios elementos. Un elemento tiene el nombre de una entidad y un código.
Para crear un elemento, use la lista desplegable de entidades para elegir la entidad que desea y arrastre su nombre a la línea del elemento. Después, defina el código del elemento, que debe tener el mismo número de posiciones que el código de la entidad.
Por ejemplo, si define un COUNTY en la base de datos ZERV, debe indicar 05 para el primer municipio, 06 para el segundo municipio, etc.
Si quiere seleccionar un DISTRICT, debe indicar el código completo, compuesto por el código del municipio y el código del distrito, como 0503.</translation>
    </message>
    <message>
        <source>FILTER - to define a logical expression that will be used as a filter for the program to choose the database records for processing. If the expression result is TRUE, the record will be processed.
There are three ways to establish a FILTER expression:
1. Write the expression directly in the field (you can drag and drop variable names from the dictionary);
2. Call the Expression Builder using the button at the right side of the Filter field;
3. Use one of the predefined FILTER expressions belonging to the Project (choose the expression in the combobox below the Filter field).</source>
        <translation>FILTER - para definir una expresión lógica que se usará como filtro para que el programa elija los registros de la base de datos que se procesan. Si el resultado de la expresión es TRUE, el registro se procesa.
Hay tres maneras de establecer una expresión FILTER:
1. Escribir la expresión directamente en el campo (puede arrastrar nombres de variables desde el diccionario);
2. Llamar al constructor de expresiones con el botón a la derecha del campo Filtro;
3. Usar una de las expresiones FILTER predefinidas del proyecto (elija la expresión en la lista desplegable debajo del campo Filtro).</translation>
    </message>
    <message>
        <source>Here you can choose any of the filter expressions predefined in the Project.If you think you will use an expression very often, use the Main menu to show the Project and add the expression there.After doing that the expression will be available every time you need a filter. </source>
        <translation>Aquí puede elegir cualquiera de las expresiones de filtro predefinidas en el proyecto. Si cree que va a usar una expresión muy a menudo, use el menú principal para mostrar el proyecto y añada allí la expresión. Después, la expresión estará disponible cada vez que necesite un filtro. </translation>
    </message>
    <message>
        <source>The Filter Label is optional, it is used to describe the filter expression, and to be displayed in the table outputs.</source>
        <translation>La etiqueta del filtro es opcional; sirve para describir la expresión de filtro y se muestra en las salidas de las tablas.</translation>
    </message>
    <message>
        <source>Number of decimal places to be used by all table commands. The default is established in Preferences.</source>
        <translation>Número de decimales que usan todos los comandos de tabla. El valor por defecto se establece en Preferencias.</translation>
    </message>
    <message>
        <source>The Table style file is optional, it sets the way the tables in the program will be formatted.</source>
        <translation>El archivo de estilo de tabla es opcional; establece el formato de las tablas del programa.</translation>
    </message>
    <message>
        <source>The Graph style file is optional, it sets the way the table graphs in the program will be formatted.</source>
        <translation>El archivo de estilo de gráfico es opcional; establece el formato de los gráficos de tablas del programa.</translation>
    </message>
    <message>
        <source>The Map style file is optional, it sets the way the table maps in the program will be formatted.</source>
        <translation>El archivo de estilo de mapa es opcional; establece el formato de los mapas de tablas del programa.</translation>
    </message>
    <message>
        <source>This combobox is for you to choose the entity you want to use as the inline selection and drag it to the inline list.
After that, enter the entity code in the list.
Do not forget to use the entity complete code, padded with left zeros if needed.
For example, the complete code for the district 03 of county 5 is 503.
You can do that as many times as you need to build the geographic selection filter.
You can combine different entity levels, for example, selecting a whole county and a district of another county. </source>
        <translation>Esta lista desplegable sirve para elegir la entidad que desea usar en la selección en línea y arrastrarla a la lista en línea.
Después, escriba el código de la entidad en la lista.
No olvide usar el código completo de la entidad, completado con ceros a la izquierda si hace falta.
Por ejemplo, el código completo del distrito 03 del municipio 5 es 503.
Puede hacerlo tantas veces como necesite para construir el filtro de selección geográfica.
Puede combinar distintos niveles de entidad, por ejemplo, seleccionar un municipio entero y un distrito de otro municipio. </translation>
    </message>
    <message>
        <source>The INLINE selection is an optional parameter that might be used to build a very fast geographical selection in the database.
Each element represents an area in the database. The element has an entity, a code, and optionally a label.
The entity definition can be done directly, writing its name in the first column of the element list, or dragging and dropping the entity name from the Entities combobox at the right side of the element list.
The element code is the compounded code of the element entity, that is, the full code of the element, a combination of the entity code plus the codes of the elements of the mother entities.
The entity code itself does not identify uniquely the area, unless the entity is the first in the database hierarchy.
The code has to have the exact number of characters of the compounded code.
For example, the compounded code for the DISTRICT entity has 3 characters (1 for the mother entity, which is the COUNTY, and 2 for the district itself). </source>
        <translation>La selección INLINE es un parámetro opcional que puede usarse para construir muy rápido una selección geográfica en la base de datos.
Cada elemento representa un área de la base de datos. El elemento tiene una entidad, un código y, opcionalmente, una etiqueta.
La entidad puede definirse directamente, escribiendo su nombre en la primera columna de la lista de elementos, o arrastrando el nombre de la entidad desde la lista desplegable Entidades a la derecha de la lista de elementos.
El código del elemento es el código compuesto de la entidad del elemento, es decir, el código completo del elemento: una combinación del código de la entidad más los códigos de los elementos de las entidades padre.
El código de la entidad por sí solo no identifica el área de forma única, salvo que la entidad sea la primera de la jerarquía de la base de datos.
El código debe tener exactamente el número de caracteres del código compuesto.
Por ejemplo, el código compuesto de la entidad DISTRICT tiene 3 caracteres (1 de la entidad padre, que es COUNTY, y 2 del propio distrito). </translation>
    </message>
</context>
<context>
    <name>RundefText</name>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>El texto [ %1 ] no puede escribirse en el comando</translation>
    </message>
</context>
<context>
    <name>SampleTab</name>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Systematic</source>
        <translation>Sistemático</translation>
    </message>
    <message>
        <source>Sample Number</source>
        <translation>Número de muestra</translation>
    </message>
    <message>
        <source>Sampling type (Random o Systematic)</source>
        <translation>Tipo de muestreo (aleatorio o sistemático)</translation>
    </message>
    <message>
        <source>One of every X cases or random number between 1 to X</source>
        <translation>Uno de cada X casos o número aleatorio entre 1 y X</translation>
    </message>
    <message>
        <source>Sample field should be numeric</source>
        <translation>El campo de muestra debe ser numérico</translation>
    </message>
    <message>
        <source>Sample Systematic needs a variable of type BOOL</source>
        <translation>La muestra sistemática necesita una variable de tipo BOOL</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>For the RANDOM selection, this number is the upper limit for the system to generate the random number.For example, RANDOM 30, and the variable is defined at the person level, the system will generate a random number between 1 and 30 (inclusive both) for every person in the database, and then you can use it to process or not the persons. The SYSTEMATIC selection uses this number as a counter, and every time the counter is reached the case is selected.For example, SYSTEMATIC 5, and the variable is defined at the household level, the system will set this variable as true for every 5th household.If this number is not stated, the default is defined in Preferences. Examples:define PERSON.SELECT as SAMPLE RANDOM 100 type INTEGERfrequency PERSON.SEX for PERSON.SELECT &lt;= 80	//selecting randomly 80% of the personsdefine HOUSIN.SELECT as SAMPLE SYSTEMATIC 3 type BOOL frequency HOUSIN.CARS for HOUSIN.SELECT = TRUE	//selecting systematically one of every third household</source>
        <translation>En la selección RANDOM, este número es el límite superior con el que el sistema genera el número aleatorio. Por ejemplo, con RANDOM 30 y la variable definida en el nivel de persona, el sistema genera un número aleatorio entre 1 y 30 (ambos incluidos) para cada persona de la base de datos, y después puede usarlo para procesar o no a las personas. La selección SYSTEMATIC usa este número como contador, y cada vez que se alcanza el contador el caso se selecciona. Por ejemplo, con SYSTEMATIC 5 y la variable definida en el nivel de hogar, el sistema marca esta variable como verdadera en uno de cada 5 hogares. Si no se indica este número, el valor por defecto se define en Preferencias. Ejemplos:define PERSON.SELECT as SAMPLE RANDOM 100 type INTEGERfrequency PERSON.SEX for PERSON.SELECT &lt;= 80	//selección aleatoria del 80% de las personasdefine HOUSIN.SELECT as SAMPLE SYSTEMATIC 3 type BOOL frequency HOUSIN.CARS for HOUSIN.SELECT = TRUE	//selección sistemática de uno de cada tres hogares</translation>
    </message>
    <message>
        <source>Sampling variables are used to help in selecting cases to be processed. For example, you want to process 10% of the persons in the database.You can do that by generating a random number for every person, and everytime this number is below or equal to 10 the person will be processed (RANDOM method), or you select every 10th person to process (SYSTEMATIC method).The calculation of a sampling variable has two types, RANDOM and SYSTEMATIC.RANDOM is used to pick a case by chance, selecting a number between 1 and the sample limit. A sample RANDOM variable should be of type INTEGER.SYSTEMATIC is used to pick one of every xth case, for example, one of every 5th person. A SYSTEMATIC variable should be of type BOOL.</source>
        <translation>Las variables de muestreo sirven para ayudar a seleccionar los casos que se procesan. Por ejemplo, quiere procesar el 10% de las personas de la base de datos. Puede hacerlo generando un número aleatorio para cada persona y procesando la persona cada vez que ese número sea menor o igual a 10 (método RANDOM), o seleccionando una de cada 10 personas (método SYSTEMATIC). El cálculo de una variable de muestreo tiene dos tipos, RANDOM y SYSTEMATIC. RANDOM sirve para elegir un caso al azar, seleccionando un número entre 1 y el límite de la muestra. Una variable de muestra RANDOM debe ser de tipo INTEGER. SYSTEMATIC sirve para elegir uno de cada X casos, por ejemplo, una de cada 5 personas. Una variable SYSTEMATIC debe ser de tipo BOOL.</translation>
    </message>
</context>
<context>
    <name>SavePanelTab</name>
    <message>
        <source>Save variable</source>
        <translation>Guardar variable</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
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
        <translation>El nombre de archivo está vacío</translation>
    </message>
    <message>
        <source>Save VorX data file </source>
        <translation>Guardar archivo de datos VorX </translation>
    </message>
    <message>
        <source>The variable cannot be saved into the database file [ %1 ]</source>
        <translation>La variable no puede guardarse en el archivo de la base de datos [ %1 ]</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>El texto [ %1 ] no puede escribirse en el comando</translation>
    </message>
    <message>
        <source>Mark to state the SAVE clause in the program</source>
        <translation>Marque para incluir la cláusula SAVE en el programa</translation>
    </message>
    <message>
        <source>Filename for the output file to store the variable values</source>
        <translation>Nombre del archivo de salida donde se guardan los valores de la variable</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Search for Output Filename</source>
        <translation>Buscar el nombre del archivo de salida</translation>
    </message>
    <message>
        <source>Prevent the system asking permission to override the output file </source>
        <translation>Evitar que el sistema pida permiso para sobrescribir el archivo de salida </translation>
    </message>
    <message>
        <source> Alias name (optional) of the new variable</source>
        <translation> Alias (opcional) de la nueva variable</translation>
    </message>
    <message>
        <source>Group name (optional) of the new variable</source>
        <translation>Nombre del grupo (opcional) de la nueva variable</translation>
    </message>
    <message>
        <source>Vor7 File (*.vbf);;V+ File (*.bin);;All files (*)</source>
        <translation>Archivo Vor7 (*.vbf);;Archivo V+ (*.bin);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>If you want to save the defined variable permanently in the database, you have to choose a file to store the variable values.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system to ask for permision to rewrite the file if it already exists. </source>
        <translation>Si quiere guardar la variable definida de forma permanente en la base de datos, debe elegir un archivo donde guardar los valores de la variable.
Puede escribir el nombre del archivo directamente en el campo o usar el botón de la derecha para navegar y buscar el directorio y el nombre del archivo.
La casilla OVERWRITE evita que el sistema pida permiso para reescribir el archivo si ya existe. </translation>
    </message>
    <message>
        <source>Check it if you want to save the defined variable into the database.
There is no need to save a variable, unless you are going to use it often, or in other programs,or you want that other users have access to it.
If you really want to store it into the database, do not forget to save the dictionary after executing the program.</source>
        <translation>Márquela si quiere guardar la variable definida en la base de datos.
No hace falta guardar una variable, salvo que vaya a usarla a menudo o en otros programas, o que quiera que otros usuarios tengan acceso a ella.
Si realmente quiere guardarla en la base de datos, no olvide guardar el diccionario después de ejecutar el programa.</translation>
    </message>
</context>
<context>
    <name>SaveTab</name>
    <message>
        <source>Save Table</source>
        <translation>Guardar la tabla</translation>
    </message>
    <message>
        <source>Mark to save the table in an output file</source>
        <translation>Marque para guardar la tabla en un archivo de salida</translation>
    </message>
    <message>
        <source>Choose the output file type for the table</source>
        <translation>Elija el tipo de archivo de salida de la tabla</translation>
    </message>
    <message>
        <source>Search for Output Filename</source>
        <translation>Buscar el nombre del archivo de salida</translation>
    </message>
    <message>
        <source>Clear the table filename field</source>
        <translation>Borrar el campo del nombre de archivo de la tabla</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Overwrite the Output File</source>
        <translation>Sobrescribir el archivo de salida</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Guardar el gráfico</translation>
    </message>
    <message>
        <source>Mark to save the graph in an output file</source>
        <translation>Marque para guardar el gráfico en un archivo de salida</translation>
    </message>
    <message>
        <source>Choose the output file for the graph</source>
        <translation>Elija el archivo de salida del gráfico</translation>
    </message>
    <message>
        <source>Name for the output graph file</source>
        <translation>Nombre del archivo de salida del gráfico</translation>
    </message>
    <message>
        <source>Clear the graph filename field</source>
        <translation>Borrar el campo del nombre de archivo del gráfico</translation>
    </message>
    <message>
        <source>Choose the output graph format </source>
        <translation>Elija el formato del gráfico de salida </translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Graph format</source>
        <translation>Formato del gráfico</translation>
    </message>
    <message>
        <source>Table filename must be informed</source>
        <translation>Debe indicarse el nombre del archivo de la tabla</translation>
    </message>
    <message>
        <source>Graph filename must be informed</source>
        <translation>Debe indicarse el nombre del archivo del gráfico</translation>
    </message>
    <message>
        <source>Output data file </source>
        <translation>Archivo de datos de salida </translation>
    </message>
    <message>
        <source>Output graph file </source>
        <translation>Archivo del gráfico de salida </translation>
    </message>
    <message>
        <source>Excel files (*.xlsx);;All files (*)</source>
        <translation>Archivos de Excel (*.xlsx);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp);;Enhanced meta files (*.emf);;Windows meta files (*.wmf);;All files (*.*)</source>
        <translation>Archivos de mapa de bits (*.bmp);;Metarchivos mejorados (*.emf);;Metarchivos de Windows (*.wmf);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Untitled.xlsx</source>
        <translation>SinTitulo.xlsx</translation>
    </message>
    <message>
        <source>Untitled.bmp</source>
        <translation>SinTitulo.bmp</translation>
    </message>
    <message>
        <source>If you want to save the graph into an output file, you have to choose a filename to store it.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system to ask for permision to rewrite the file if it already exists. </source>
        <translation>Si quiere guardar el gráfico en un archivo de salida, debe elegir un nombre de archivo donde guardarlo.
Puede escribir el nombre del archivo directamente en el campo o usar el botón de la derecha para navegar y buscar el directorio y el nombre del archivo.
La casilla OVERWRITE evita que el sistema pida permiso para reescribir el archivo si ya existe. </translation>
    </message>
    <message>
        <source>Check it if you want to save the table into an output file.
There is no need to save a table in advance, unless you are going to use it with a different software.
Besides, you still can decide upon saving the table after executing the program, by right clicking in the output list. </source>
        <translation>Márquela si quiere guardar la tabla en un archivo de salida.
No hace falta guardar una tabla por adelantado, salvo que vaya a usarla con otro software.
Además, aún puede decidir guardar la tabla después de ejecutar el programa, haciendo clic con el botón derecho en la lista de salidas. </translation>
    </message>
    <message>
        <source>You have to decide upon a file type to write the table or leave the system choose it for you (the default option). </source>
        <translation>Debe decidir un tipo de archivo para escribir la tabla o dejar que el sistema lo elija por usted (la opción por defecto). </translation>
    </message>
    <message>
        <source>You have to decide upon a file type to write the graph or leave the system choose it for you (the default option).</source>
        <translation>Debe decidir un tipo de archivo para escribir el gráfico o dejar que el sistema lo elija por usted (la opción por defecto).</translation>
    </message>
    <message>
        <source>If you want to save the table into an output file, you have to choose a filename to store it.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system to ask for permision to rewrite the file if it already exists. </source>
        <translation>Si quiere guardar la tabla en un archivo de salida, debe elegir un nombre de archivo donde guardarla.
Puede escribir el nombre del archivo directamente en el campo o usar el botón de la derecha para navegar y buscar el directorio y el nombre del archivo.
La casilla OVERWRITE evita que el sistema pida permiso para reescribir el archivo si ya existe. </translation>
    </message>
    <message>
        <source>You have to decide upon a graph format or leave the system choose it for you (the default option).
The default might be established in the graph style files. </source>
        <translation>Debe decidir un formato de gráfico o dejar que el sistema lo elija por usted (la opción por defecto).
El valor por defecto puede establecerse en los archivos de estilo de gráfico. </translation>
    </message>
    <message>
        <source>default</source>
        <translation>por defecto</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Age Pyramid</source>
        <translation>Pirámide de edades</translation>
    </message>
</context>
<context>
    <name>Segregation</name>
    <message>
        <source>Select Department / District</source>
        <translation>Seleccionar departamento / distrito</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select Entity</source>
        <translation>Seleccionar entidad</translation>
    </message>
    <message>
        <source>Select Variable</source>
        <translation>Seleccionar variable</translation>
    </message>
    <message>
        <source>Select Feature</source>
        <translation>Seleccionar elemento</translation>
    </message>
    <message>
        <source>Indicators to Process</source>
        <translation>Indicadores a procesar</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>Índices</translation>
    </message>
    <message>
        <source>First select the minority(ies) to map and an index to map</source>
        <translation>Seleccione primero la minoría o minorías a representar y un índice a representar</translation>
    </message>
    <message>
        <source>Select Color Palette</source>
        <translation>Seleccionar la paleta de colores</translation>
    </message>
    <message>
        <source>Number of Classes</source>
        <translation>Número de clases</translation>
    </message>
    <message>
        <source>Classification Type</source>
        <translation>Tipo de clasificación</translation>
    </message>
    <message>
        <source>Classify</source>
        <translation>Clasificar</translation>
    </message>
    <message>
        <source>Select at least one province, district, area or polygon</source>
        <translation>Seleccione al menos una provincia, distrito, área o polígono</translation>
    </message>
    <message>
        <source>Define at least one feature you want to map.</source>
        <translation>Defina al menos un elemento que quiera representar en el mapa.</translation>
    </message>
    <message>
        <source>It is not possible to map the data, because the layer map and the results are not related.</source>
        <translation>No es posible representar los datos en el mapa porque la capa del mapa y los resultados no están relacionados.</translation>
    </message>
    <message>
        <source>Please, change the vortab map configuration, the output results or select another layer map.</source>
        <translation>Por favor, cambie la configuración del mapa de Vortab, los resultados de salida o seleccione otra capa de mapa.</translation>
    </message>
    <message>
        <source>The selected features contain invalid data to be added</source>
        <translation>Los elementos seleccionados contienen datos no válidos para añadir</translation>
    </message>
    <message>
        <source>The selected feature has not be found in the table results</source>
        <translation>El elemento seleccionado no se encontró en los resultados de la tabla</translation>
    </message>
    <message>
        <source>The classification algorithm is not yet implement</source>
        <translation>El algoritmo de clasificación aún no está implementado</translation>
    </message>
</context>
<context>
    <name>SelectionsTab</name>
    <message>
        <source>selection</source>
        <translation>selección</translation>
    </message>
    <message>
        <source>Selection default has to be informed because the &apos;Use selection default&apos; checkbox is checked</source>
        <translation>Debe indicarse la selección por defecto porque la casilla &apos;Usar la selección por defecto&apos; está marcada</translation>
    </message>
    <message>
        <source>Default selection directory does not exist</source>
        <translation>El directorio de selección por defecto no existe</translation>
    </message>
    <message>
        <source>Locate Selection Files</source>
        <translation>Buscar archivos de selección</translation>
    </message>
    <message>
        <source>Selection files</source>
        <translation>Archivos de selección</translation>
    </message>
    <message>
        <source>Selection Directories</source>
        <translation>Directorios de selecciones</translation>
    </message>
</context>
<context>
    <name>SelectorLanguageDlg</name>
    <message>
        <source>Select Language</source>
        <translation>Seleccione el idioma</translation>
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
        <translation>Nuevo mapa</translation>
    </message>
    <message>
        <source>Open Dataset</source>
        <translation>Abrir conjunto de datos</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Quitar capa</translation>
    </message>
    <message>
        <source>Layer Up</source>
        <translation>Subir capa</translation>
    </message>
    <message>
        <source>Layer Down</source>
        <translation>Bajar capa</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Cerrar todo</translation>
    </message>
    <message>
        <source>Full Elements</source>
        <translation>Elementos completos</translation>
    </message>
    <message>
        <source>No Grid Line</source>
        <translation>Sin líneas de cuadrícula</translation>
    </message>
    <message>
        <source>SaveCurrent</source>
        <translation>Guardar actual</translation>
    </message>
    <message>
        <source>Save current composition</source>
        <translation>Guardar la composición actual</translation>
    </message>
    <message>
        <source>Save Map</source>
        <translation>Guardar mapa</translation>
    </message>
    <message>
        <source>Save current Map to another file</source>
        <translation>Guardar el mapa actual en otro archivo</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Añadir capa</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Quitar la selección</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom to Box</source>
        <translation>Zoom a un recuadro</translation>
    </message>
    <message>
        <source>Pan Map</source>
        <translation>Desplazar el mapa</translation>
    </message>
    <message>
        <source>Center Map</source>
        <translation>Centrar el mapa</translation>
    </message>
    <message>
        <source>Center map on mouse click coordinates</source>
        <translation>Centrar el mapa en las coordenadas del clic del ratón</translation>
    </message>
    <message>
        <source>Identify Feature</source>
        <translation>Identificar elemento</translation>
    </message>
    <message>
        <source>New Text</source>
        <translation>Nuevo texto</translation>
    </message>
    <message>
        <source>Insert new text</source>
        <translation>Insertar un texto nuevo</translation>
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
        <translation>Exportar a imagen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiar la imagen al portapapeles</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Set map to full extent</source>
        <translation>Ajustar el mapa a la extensión completa</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Propiedades del mapa</translation>
    </message>
    <message>
        <source>Zoom original</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom al 100%</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Show layers manager</source>
        <translation>Mostrar el administrador de capas</translation>
    </message>
    <message>
        <source>Segregation</source>
        <translation>Segregación</translation>
    </message>
    <message>
        <source>Show segregation manager</source>
        <translation>Mostrar el administrador de segregación</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Up Layer</source>
        <translation>Subir capa</translation>
    </message>
    <message>
        <source>Up Layer in the List</source>
        <translation>Subir la capa en la lista</translation>
    </message>
    <message>
        <source>Down Layer</source>
        <translation>Bajar capa</translation>
    </message>
    <message>
        <source>Down Layer in the List</source>
        <translation>Bajar la capa en la lista</translation>
    </message>
    <message>
        <source>Vortab Config</source>
        <translation>Configuración de Vortab</translation>
    </message>
    <message>
        <source>Vortab Analysis</source>
        <translation>Análisis de Vortab</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Create Map</source>
        <translation>Crear mapa</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Coordinate: </source>
        <translation>Coordenada: </translation>
    </message>
    <message>
        <source>Open ESRI Shape File</source>
        <translation>Abrir archivo shape</translation>
    </message>
    <message>
        <source>*.shp</source>
        <translation>*.shp</translation>
    </message>
    <message>
        <source>The shape file %1 can not be opened.</source>
        <translation>No se puede abrir el archivo shape %1.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>BMP Image</source>
        <translation>Imagen BMP</translation>
    </message>
    <message>
        <source>JPG Image</source>
        <translation>Imagen JPG</translation>
    </message>
    <message>
        <source>The image %1 can not be saved.</source>
        <translation>No se puede guardar la imagen %1.</translation>
    </message>
    <message>
        <source>The selected Json file contains layers whose shapfile (.shp) can not be found.</source>
        <translation>El archivo JSON seleccionado contiene capas cuyo archivo shape (.shp) no se encuentra.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>The map composition colours the layer %1 from the results of this program:</source>
        <translation>La composición de mapa colorea la capa %1 con los resultados de este programa:</translation>
    </message>
    <message>
        <source>Run the program?</source>
        <translation>¿Ejecutar el programa?</translation>
    </message>
    <message>
        <source>VorX Map Files (*.json)</source>
        <translation>Archivos de mapa VorX (*.json)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Map composition has been modified. Save changes?</source>
        <translation>La composición de mapa ha sido modificada. ¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>The layer %1 was loaded, but %2 of the %3 records of its shape file %4 could not be read, the first of them record %5; they are not drawn.</source>
        <translation>La capa %1 se cargó, pero no se pudieron leer %2 de los %3 registros de su archivo shape %4, el primero de ellos el registro %5; no se dibujan.</translation>
    </message>
    <message>
        <source>The layer %1 was loaded, but its attribute table %2 holds %3 records where its shape file holds %4; the records without attributes read as empty.</source>
        <translation>La capa %1 se cargó, pero su tabla de atributos %2 tiene %3 registros donde su archivo shape tiene %4; los registros sin atributos se leen vacíos.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
</context>
<context>
    <name>StatisticalToolBar</name>
    <message>
        <source>Functions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Output Summary</source>
        <translation>Resumen de salidas</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frecuencias</translation>
    </message>
    <message>
        <source>Crosstab</source>
        <translation>Tabla cruzada</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Arealist</source>
        <translation>Lista de áreas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>View Output Summary</source>
        <translation>Ver resumen de salidas</translation>
    </message>
</context>
<context>
    <name>StatisticsGuiBasis</name>
    <message>
        <source>Frequency of </source>
        <translation>Frecuencia de </translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Table Specifications</source>
        <translation>Especificaciones de la tabla</translation>
    </message>
    <message>
        <source>Run Specifications</source>
        <translation>Especificaciones de ejecución</translation>
    </message>
    <message>
        <source>Advanced Specifications</source>
        <translation>Especificaciones avanzadas</translation>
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
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Run (F9)</source>
        <translation>Ejecutar (F9)</translation>
    </message>
    <message>
        <source>See request in programming language</source>
        <translation>Ver la solicitud en lenguaje de programación</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Distribution of</source>
        <translation>Distribución de</translation>
    </message>
    <message>
        <source>DragDrop variables from the dictionary</source>
        <translation>Arrastre variables desde el diccionario</translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation>Borrar los elementos seleccionados</translation>
    </message>
    <message>
        <source>Move to the row variables</source>
        <translation>Mover a las variables de fila</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>Promedio de</translation>
    </message>
    <message>
        <source>Move to the calculated variables</source>
        <translation>Mover a las variables calculadas</translation>
    </message>
    <message>
        <source>Move to the column variables</source>
        <translation>Mover a las variables de columna</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Crossed with</source>
        <translation>Cruzada con</translation>
    </message>
    <message>
        <source>Show more specifications</source>
        <translation>Mostrar más especificaciones</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Title         </source>
        <translation>Título        </translation>
    </message>
    <message>
        <source>Optional title for the result</source>
        <translation>Título opcional del resultado</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>Selección de áreas</translation>
    </message>
    <message>
        <source>File          </source>
        <translation>Archivo       </translation>
    </message>
    <message>
        <source>Choose one of the available selection files in the list</source>
        <translation>Elija uno de los archivos de selección de la lista</translation>
    </message>
    <message>
        <source>Delete the Geographic Selection File specification</source>
        <translation>Borrar la especificación del archivo de selección geográfica</translation>
    </message>
    <message>
        <source>Choose the Geographic Selection File</source>
        <translation>Elegir el archivo de selección geográfica</translation>
    </message>
    <message>
        <source>Inline  </source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Choose the entity to use as the INLINE selection</source>
        <translation>Elija la entidad de la selección INLINE</translation>
    </message>
    <message>
        <source>Entity name and value, for a quick selection. Example COUNTRY6 </source>
        <translation>Nombre y valor de la entidad, para una selección rápida. Ejemplo COUNTRY6 </translation>
    </message>
    <message>
        <source>Areabreak</source>
        <translation>Corte por áreas</translation>
    </message>
    <message>
        <source>Results presented by geographical areas</source>
        <translation>Resultados presentados por áreas geográficas</translation>
    </message>
    <message>
        <source>Delete the Areabreak specification</source>
        <translation>Borrar la especificación del corte por áreas</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Universal Filter</source>
        <translation>Filtro universal</translation>
    </message>
    <message>
        <source>Type the filter expression or use the expression builder </source>
        <translation>Escriba la expresión del filtro o use el constructor de expresiones </translation>
    </message>
    <message>
        <source>Delete the filter specification</source>
        <translation>Borrar la especificación del filtro</translation>
    </message>
    <message>
        <source>Choose one of the available filters in the list</source>
        <translation>Elija uno de los filtros de la lista</translation>
    </message>
    <message>
        <source>Build the Filter expression</source>
        <translation>Construir la expresión del filtro</translation>
    </message>
    <message>
        <source>Weight and Tally</source>
        <translation>Ponderación y conteo</translation>
    </message>
    <message>
        <source>WEIGHT usage</source>
        <translation>Uso de WEIGHT</translation>
    </message>
    <message>
        <source>Overrides the weight usage setting in Preferences</source>
        <translation>Reemplaza el uso de la ponderación de las Preferencias</translation>
    </message>
    <message>
        <source>Overrides the weight usage setting in preference</source>
        <translation>Reemplaza el uso de la ponderación de las preferencias</translation>
    </message>
    <message>
        <source>Specific weight</source>
        <translation>Ponderación específica</translation>
    </message>
    <message>
        <source>Auto weight</source>
        <translation>Ponderación automática</translation>
    </message>
    <message>
        <source>No weight</source>
        <translation>Sin ponderación</translation>
    </message>
    <message>
        <source>Type the weight expression or use the expression builder</source>
        <translation>Escriba la expresión de ponderación o use el constructor de expresiones</translation>
    </message>
    <message>
        <source>Build the Weight expression</source>
        <translation>Construir la expresión de ponderación</translation>
    </message>
    <message>
        <source>Delete the Weight specification</source>
        <translation>Borrar la especificación de ponderación</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Use a specific tally</source>
        <translation>Usar un conteo específico</translation>
    </message>
    <message>
        <source>Type the tally expression or use the expression builder</source>
        <translation>Escriba la expresión de conteo o use el constructor de expresiones</translation>
    </message>
    <message>
        <source>Build the Tally expression</source>
        <translation>Construir la expresión de conteo</translation>
    </message>
    <message>
        <source>Delete the Tally specification</source>
        <translation>Borrar la especificación de conteo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>Archivos de selección VorX (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Error in INLINE Selection Code</source>
        <translation>Error en el código de la selección INLINE</translation>
    </message>
    <message>
        <source>requires at least one variable</source>
        <translation>requiere al menos una variable</translation>
    </message>
    <message>
        <source>The %1 cannot hold a double quote, a line break or a final backslash</source>
        <translation>El %1 no puede contener comillas dobles, saltos de línea ni una barra invertida final</translation>
    </message>
    <message>
        <source>inline selection code</source>
        <translation>código de la selección en línea</translation>
    </message>
    <message>
        <source>selection file name</source>
        <translation>nombre del archivo de selección</translation>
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
        <translation>SELECCIÓN EN LÍNEA</translation>
    </message>
</context>
<context>
    <name>StsAreaContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Vista rápida</translation>
    </message>
    <message>
        <source>Move variable Up in the list</source>
        <translation>Subir la variable en la lista</translation>
    </message>
    <message>
        <source>Move variable Down in the list</source>
        <translation>Bajar la variable en la lista</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Borrar la variable</translation>
    </message>
    <message>
        <source>Edit Variable</source>
        <translation>Editar la variable</translation>
    </message>
</context>
<context>
    <name>StsAreaList</name>
    <message>
        <source>Easy Table - Arealist</source>
        <translation>Tabla fácil - Lista de áreas</translation>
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
        <translation>Nivel de salida</translation>
    </message>
    <message>
        <source>Clean the variable list</source>
        <translation>Limpiar la lista de variables</translation>
    </message>
    <message>
        <source>Move the item up in the list</source>
        <translation>Subir el elemento en la lista</translation>
    </message>
    <message>
        <source>Move the item down in the list</source>
        <translation>Bajar el elemento en la lista</translation>
    </message>
    <message>
        <source>Please, only variables belonging to the view level entity or above could be viewed</source>
        <translation>Solo pueden verse variables de la entidad del nivel de vista o de las superiores</translation>
    </message>
    <message>
        <source>The output level %1 is no entity of the open dictionary</source>
        <translation>El nivel de salida %1 no es una entidad del diccionario abierto</translation>
    </message>
</context>
<context>
    <name>StsAreaListTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>StsAverage</name>
    <message>
        <source>Easy Table - Average</source>
        <translation>Tabla fácil - Promedio</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>Promedio de</translation>
    </message>
    <message>
        <source>Average of </source>
        <translation>Promedio de </translation>
    </message>
    <message>
        <source>requires at least one variable to be calculated</source>
        <translation>requiere al menos una variable a calcular</translation>
    </message>
    <message>
        <source>requires at least one row variable if a column variable is used</source>
        <translation>requiere al menos una variable de fila si se usa una variable de columna</translation>
    </message>
</context>
<context>
    <name>StsCount</name>
    <message>
        <source>Easy Table - Count</source>
        <translation>Tabla fácil - Conteo</translation>
    </message>
    <message>
        <source>Counting of Elements</source>
        <translation>Conteo de elementos</translation>
    </message>
    <message>
        <source>Count of </source>
        <translation>Conteo de </translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Natural Order</source>
        <translation>Orden natural</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>At least one entity should exist in the list to execute the Count</source>
        <translation>Debe haber al menos una entidad en la lista para ejecutar el conteo</translation>
    </message>
</context>
<context>
    <name>StsCountContextMenu</name>
    <message>
        <source>Move variable Up in the list</source>
        <translation>Subir la variable en la lista</translation>
    </message>
    <message>
        <source>Move variable Down in the list</source>
        <translation>Bajar la variable en la lista</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Borrar la variable</translation>
    </message>
</context>
<context>
    <name>StsCountTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>It is not possible to drag a entity equal to the output level</source>
        <translation>No es posible arrastrar una entidad igual al nivel de salida</translation>
    </message>
</context>
<context>
    <name>StsCrossTab</name>
    <message>
        <source>Easy Table - Cross Tab</source>
        <translation>Tabla fácil - Tabla cruzada</translation>
    </message>
    <message>
        <source>Crosstab of </source>
        <translation>Tabla cruzada de </translation>
    </message>
    <message>
        <source>requires at least one row variable</source>
        <translation>requiere al menos una variable de fila</translation>
    </message>
    <message>
        <source>requires at least one column variable</source>
        <translation>requiere al menos una variable de columna</translation>
    </message>
</context>
<context>
    <name>StsFrequencies</name>
    <message>
        <source>Easy Table - Frequency</source>
        <translation>Tabla fácil - Frecuencia</translation>
    </message>
</context>
<context>
    <name>StsMaximum</name>
    <message>
        <source>Easy Table - Maximum</source>
        <translation>Tabla fácil - Máximo</translation>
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
        <translation>Tabla fácil - Mediana</translation>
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
        <translation>Tabla fácil - Mínimo</translation>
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
        <translation>Tabla fácil - Estadísticas</translation>
    </message>
    <message>
        <source>Statistics of </source>
        <translation>Estadísticas de </translation>
    </message>
</context>
<context>
    <name>StsVariableListModel</name>
    <message>
        <source>The entity [ %1 ] cannot be tabulated; drop one of its variables instead</source>
        <translation>La entidad [ %1 ] no puede tabularse; suelte en su lugar una de sus variables</translation>
    </message>
</context>
<context>
    <name>StsView</name>
    <message>
        <source>Easy Table - View</source>
        <translation>Tabla fácil - Vista</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>View of </source>
        <translation>Vista de </translation>
    </message>
</context>
<context>
    <name>StsViewTableModel</name>
    <message>
        <source>Please, only variables belonging to the view level entity or above could be viewed</source>
        <translation>Solo pueden verse variables de la entidad del nivel de vista o de las superiores</translation>
    </message>
</context>
<context>
    <name>StylesTab</name>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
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
        <translation>Elija un archivo de estilo de tabla</translation>
    </message>
    <message>
        <source>Choose a graph style file</source>
        <translation>Elija un archivo de estilo de gráfico</translation>
    </message>
    <message>
        <source>Choose a map style file</source>
        <translation>Elija un archivo de estilo de mapa</translation>
    </message>
    <message>
        <source>Composition file to be used as the table style</source>
        <translation>Archivo de composición que se usará como estilo de la tabla</translation>
    </message>
    <message>
        <source>Composition file to be used as the graph style for the table graph</source>
        <translation>Archivo de composición que se usará como estilo del gráfico de la tabla</translation>
    </message>
    <message>
        <source>Composition file to be used as the map style for the table map</source>
        <translation>Archivo de composición que se usará como estilo del mapa de la tabla</translation>
    </message>
    <message>
        <source>The Table style file is optional, it sets the way the tables in the program will be formatted.</source>
        <translation>El archivo de estilo de tabla es opcional; establece el formato de las tablas del programa.</translation>
    </message>
    <message>
        <source>The Graph style file is optional, it sets the way the table graphs in the program will be formatted.</source>
        <translation>El archivo de estilo de gráfico es opcional; establece el formato de los gráficos de tablas del programa.</translation>
    </message>
    <message>
        <source>The Map style file is optional, it sets the way the table maps in the program will be formatted. </source>
        <translation>El archivo de estilo de mapa es opcional; establece el formato de los mapas de tablas del programa. </translation>
    </message>
</context>
<context>
    <name>SumTab</name>
    <message>
        <source>Variable to be Summed</source>
        <translation>Variable a sumar</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ] in the </source>
        <translation>Nombre de variable no válido [ %1 ] en la </translation>
    </message>
    <message>
        <source>expression</source>
        <translation>expresión</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nombre de variable no válido [ %1 ]</translation>
    </message>
    <message>
        <source>It is expected a variable from entities under [ %1 ]</source>
        <translation>Se espera una variable de las entidades por debajo de [ %1 ]</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>No se encontró la variable</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>No es posible usar variables de tipo String</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>You can write the expression here, or use the Expression Builder button to help you in writing it.In most cases the expression is just the name of a variable, for example, when you want to sum the income of the persons of each household.If this is the case (using a single variable), you can drag and drop it from the dictionary.You can also use the drag and drop if you are building the expression by yourself.</source>
        <translation>Puede escribir aquí la expresión o usar el botón del constructor de expresiones para que le ayude a escribirla. En la mayoría de los casos la expresión es solo el nombre de una variable, por ejemplo, cuando quiere sumar los ingresos de las personas de cada hogar. Si es así (una sola variable), puede arrastrarla desde el diccionario. También puede arrastrar y soltar si construye la expresión usted mismo.</translation>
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
        <translation>Asignar</translation>
    </message>
    <message>
        <source>Build a switch expression</source>
        <translation>Construir una expresión SWITCH</translation>
    </message>
    <message>
        <source>Code for ELSE value</source>
        <translation>Código del valor ELSE</translation>
    </message>
    <message>
        <source>No valid elements in the SWITCH panel</source>
        <translation>No hay elementos válidos en el panel SWITCH</translation>
    </message>
    <message>
        <source>Invalid CASE clause in the SWITCH panel</source>
        <translation>Cláusula CASE no válida en el panel SWITCH</translation>
    </message>
    <message>
        <source>Invalid ASSING clause in the SWITCH panel</source>
        <translation>Cláusula ASSIGN no válida en el panel SWITCH</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Quitar de la lista el elemento seleccionado</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Borrar todos los elementos de la lista</translation>
    </message>
    <message>
        <source>ELSE</source>
        <translation>ELSE</translation>
    </message>
    <message>
        <source>Set ELSE value</source>
        <translation>Fijar el valor ELSE</translation>
    </message>
    <message>
        <source>Enter here the test and assignment clauses</source>
        <translation>Escriba aquí las cláusulas de prueba y de asignación</translation>
    </message>
    <message>
        <source>The Expression Builder can help you in writing any expression.
It will call the expression builder form, where you will be able to write an expression using mainly the mouse point and click.</source>
        <translation>El constructor de expresiones puede ayudarle a escribir cualquier expresión.
Abre el formulario del constructor de expresiones, donde puede escribir una expresión principalmente apuntando y haciendo clic con el ratón.</translation>
    </message>
    <message>
        <source>You can use a fall through value to assign all the incoming values that did not satisfy any INCASE expression. </source>
        <translation>Puede usar un valor residual para asignar todos los valores de entrada que no cumplieron ninguna expresión INCASE. </translation>
    </message>
    <message>
        <source>The SWITCH is a set of INCASE - ASSIGN combination clauses.
Each line in the grid is a SWITCH element, the first column is the INCASE expression, while the second column is the ASSIGN expression.
You can have as many lines as needed in a SWITCH command. You can add, remove or clear the entire SWITCH grid.
The INCASE expression works like a filter, if it is satisfied, the corresponding ASSIGN expression is executed. </source>
        <translation>SWITCH es un conjunto de combinaciones de cláusulas INCASE - ASSIGN.
Cada línea de la cuadrícula es un elemento de SWITCH: la primera columna es la expresión INCASE y la segunda columna es la expresión ASSIGN.
Puede haber tantas líneas como haga falta en un comando SWITCH. Puede añadir o quitar líneas, o borrar toda la cuadrícula SWITCH.
La expresión INCASE funciona como un filtro: si se cumple, se ejecuta la expresión ASSIGN correspondiente. </translation>
    </message>
</context>
<context>
    <name>TabOpTab</name>
    <message>
        <source>Table Expression</source>
        <translation>Expresión de tablas</translation>
    </message>
    <message>
        <source>Build a table expression</source>
        <translation>Construir una expresión de tablas</translation>
    </message>
    <message>
        <source>Clear the table expression</source>
        <translation>Borrar la expresión de tablas</translation>
    </message>
    <message>
        <source>Write the table expression or use the button to build one</source>
        <translation>Escriba la expresión de tablas o use el botón para construirla</translation>
    </message>
</context>
<context>
    <name>TabbedEditor</name>
    <message>
        <source>Auto indentation</source>
        <translation>Sangría automática</translation>
    </message>
    <message>
        <source>Apply to all open and future tabs?</source>
        <translation>¿Aplicar a todas las pestañas abiertas y futuras?</translation>
    </message>
    <message>
        <source>Word wrapping</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Apply to all tabs?</source>
        <translation>¿Aplicar a todas las pestañas?</translation>
    </message>
    <message>
        <source>Font change</source>
        <translation>Cambio de fuente</translation>
    </message>
</context>
<context>
    <name>TableAssistantWindow</name>
    <message>
        <source>TABLE Assistant_</source>
        <translation>Asistente TABLE_</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Define filter</source>
        <translation>Definir el filtro</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Set Presentation for the Table</source>
        <translation>Establecer la presentación de la tabla</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>Set Styles for the Table</source>
        <translation>Establecer los estilos de la tabla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Set Save for the Table</source>
        <translation>Establecer el guardado de la tabla</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written between double quotes</source>
        <translation>El texto [ %1 ] no puede escribirse entre comillas dobles</translation>
    </message>
</context>
<context>
    <name>TableCentralWidget</name>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>New variable name</source>
        <translation>Nombre de la nueva variable</translation>
    </message>
    <message>
        <source>As</source>
        <translation>Como</translation>
    </message>
    <message>
        <source>Define scheme</source>
        <translation>Esquema de definición</translation>
    </message>
    <message>
        <source>This field is optional, used to define the table name. It has to be an alphanumeric string,starting with a letter, no intervening blanks, nor special characters.It will identify the table in the output index to show the table results on the screen. It is also used if you need to refer to the table in another command.</source>
        <translation>Este campo es opcional y sirve para definir el nombre de la tabla. Debe ser una cadena alfanumérica que empiece por una letra, sin espacios ni caracteres especiales. Identifica la tabla en el índice de salidas para mostrar sus resultados en la pantalla. También se usa si necesita hacer referencia a la tabla en otro comando.</translation>
    </message>
    <message>
        <source>The Table Type determines how it will be calculated.This choice is the most important part of the definition. There are several methods to produce, the most common ones are the FREQUENCY and the AREALIST.All the table types but the AREALIST are indeed TABLES as in a crosstabulation, while the AREALIST is a list of cases. All the TABLEs (with the exception of the STATS type) are multidimensional (any number of dimensions from 1 to N).</source>
        <translation>El tipo de tabla determina cómo se calcula. Esta elección es la parte más importante de la definición. Hay varios métodos de producción; los más comunes son FREQUENCY y AREALIST. Todos los tipos de tabla salvo AREALIST son realmente TABLAS, como en un cruce de variables, mientras que AREALIST es una lista de casos. Todas las TABLAS (excepto el tipo STATS) son multidimensionales (cualquier número de dimensiones de 1 a N).</translation>
    </message>
    <message>
        <source>FREQUENCY - An absolute distribution produced by a crosstabulation of one or more variables, for example, SEX by LITERACY.</source>
        <translation>FREQUENCY - Una distribución absoluta producida por el cruce de una o más variables, por ejemplo, SEXO por ALFABETIZACIÓN.</translation>
    </message>
    <message>
        <source>AREALIST - A list of cases (observations) of an entity, with a column for each variable in the list.</source>
        <translation>AREALIST - Una lista de casos (observaciones) de una entidad, con una columna por cada variable de la lista.</translation>
    </message>
    <message>
        <source>AVERAGE - The average value of a quantitative variable, controlled by any number of variables (from 0 to N).</source>
        <translation>AVERAGE - El valor promedio de una variable cuantitativa, controlado por cualquier número de variables (de 0 a N).</translation>
    </message>
    <message>
        <source>MEDIAN - Same as AVERAGE, but calculating the Median.</source>
        <translation>MEDIAN - Igual que AVERAGE, pero calcula la mediana.</translation>
    </message>
    <message>
        <source>SUM - Same as AVERAGE, but calculating the Sum.</source>
        <translation>SUM - Igual que AVERAGE, pero calcula la suma.</translation>
    </message>
    <message>
        <source>MINIMUM - Same as SUM, but calculating the Minimum.</source>
        <translation>MINIMUM - Igual que SUM, pero calcula el mínimo.</translation>
    </message>
    <message>
        <source>MAXIMUM - Same as MINIMUM, but calculates the Maximum instead.</source>
        <translation>MAXIMUM - Igual que MINIMUM, pero calcula el máximo.</translation>
    </message>
    <message>
        <source>STATS - A single dimension table with the most used statistics of a variable.</source>
        <translation>STATS - Una tabla de una sola dimensión con las estadísticas más usadas de una variable.</translation>
    </message>
    <message>
        <source>GINI - Calculate the concentration Gini number of a quantitative variable, controlled or not by any other variables.</source>
        <translation>GINI - Calcula el índice de concentración de Gini de una variable cuantitativa, controlado o no por otras variables.</translation>
    </message>
    <message>
        <source>QUANTILE - Calculate the deciles, centiles, or any division of the variable value spectrum.</source>
        <translation>QUANTILE - Calcula los deciles, centiles o cualquier división del espectro de valores de la variable.</translation>
    </message>
    <message>
        <source>VIEW - A list of cases (observations) showing the variables of any entity (even the not selectable), for consulting purposes, cannot be exported.</source>
        <translation>VIEW - Una lista de casos (observaciones) que muestra las variables de cualquier entidad (incluso las no seleccionables), para consulta; no se puede exportar.</translation>
    </message>
    <message>
        <source>TABOP - Operates an expression composed of table names, operators and numeric constants.</source>
        <translation>TABOP - Opera una expresión compuesta por nombres de tablas, operadores y constantes numéricas.</translation>
    </message>
    <message>
        <source>TABLIST - A list of previous one dimension tables, with a column for each table in the list.</source>
        <translation>TABLIST - Una lista de tablas de una dimensión anteriores, con una columna por cada tabla de la lista.</translation>
    </message>
</context>
<context>
    <name>TableListTableTab</name>
    <message>
        <source>Add a new item in the list</source>
        <translation>Añadir un nuevo elemento a la lista</translation>
    </message>
    <message>
        <source>Remove the selected item from the list</source>
        <translation>Quitar de la lista el elemento seleccionado</translation>
    </message>
    <message>
        <source>Clear all items in the list</source>
        <translation>Borrar todos los elementos de la lista</translation>
    </message>
    <message>
        <source>Move the item up in the list</source>
        <translation>Subir el elemento en la lista</translation>
    </message>
    <message>
        <source>Move the item down in the list</source>
        <translation>Bajar el elemento en la lista</translation>
    </message>
    <message>
        <source>Drag the tables you want to list from the Command Editor</source>
        <translation>Arrastre desde el editor de comandos las tablas que desea listar</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>There should have at least one element in the table list.</source>
        <translation>Debe haber al menos un elemento en la lista de tablas.</translation>
    </message>
    <message>
        <source>tableName_%1</source>
        <translation>nombreTabla_%1</translation>
    </message>
    <message>
        <source>The TABLELIST presents a list of tables, each column will show the values of a table in this tablelist.The tables in the list are referred by its table name, they must be previously defined in the program, and must have a single dimension.You can drag the table names from the Command Editor. You can combine frequencies, averages, medians, etc. Each one of the categories of the variables referred by the tables in the list will be a line in the output. </source>
        <translation>TABLELIST presenta una lista de tablas; cada columna muestra los valores de una tabla de esta lista. Las tablas de la lista se indican por su nombre de tabla, deben estar definidas antes en el programa y deben tener una sola dimensión. Puede arrastrar los nombres de las tablas desde el editor de comandos. Puede combinar frecuencias, promedios, medianas, etc. Cada una de las categorías de las variables a las que se refieren las tablas de la lista será una línea de la salida. </translation>
    </message>
</context>
<context>
    <name>TableStyleTab</name>
    <message>
        <source>table style file</source>
        <translation>archivo de estilo de tabla</translation>
    </message>
    <message>
        <source>Use Default Table Style</source>
        <translation>Usar el estilo de tabla por defecto</translation>
    </message>
    <message>
        <source>Use the table style default when producing a table</source>
        <translation>Usar el estilo de tabla por defecto al producir una tabla</translation>
    </message>
    <message>
        <source>Table Style Files</source>
        <translation>Archivos de estilo de tabla</translation>
    </message>
</context>
<context>
    <name>TableStylesButtonMenu</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>New table style</source>
        <translation>Nuevo estilo de tabla</translation>
    </message>
    <message>
        <source>Open table style</source>
        <translation>Abrir un estilo de tabla</translation>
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
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apóstrofo</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Show codes and labels</source>
        <translation>Mostrar códigos y etiquetas</translation>
    </message>
    <message>
        <source>Show both codes and labels in the table categories</source>
        <translation>Mostrar los códigos y las etiquetas en las categorías de la tabla</translation>
    </message>
    <message>
        <source>Total on first row and column</source>
        <translation>Total en la primera fila y columna</translation>
    </message>
    <message>
        <source>Normally the table totals are presented below the last row and after the last column</source>
        <translation>Normalmente los totales de la tabla van debajo de la última fila y tras la última columna</translation>
    </message>
    <message>
        <source>Omit missing values</source>
        <translation>Omitir los valores faltantes</translation>
    </message>
    <message>
        <source>Do not show the missing and not applicable information in the tables</source>
        <translation>No mostrar en las tablas la información faltante y no aplicable</translation>
    </message>
    <message>
        <source>Omit Summary</source>
        <translation>Omitir el resumen</translation>
    </message>
    <message>
        <source>In an Areabreak, do not present the Total Summary</source>
        <translation>En un Areabreak, no presentar el resumen total</translation>
    </message>
    <message>
        <source>Omit Title</source>
        <translation>Omitir el título</translation>
    </message>
    <message>
        <source>Do not show the table title elements</source>
        <translation>No mostrar los elementos del título de la tabla</translation>
    </message>
    <message>
        <source>Arealist and View</source>
        <translation>Arealist y View</translation>
    </message>
    <message>
        <source>Maximum Number of Cases</source>
        <translation>Número máximo de casos</translation>
    </message>
    <message>
        <source>Maximum number of rows to be shown in an Arealist or View</source>
        <translation>Número máximo de filas que se muestran en un Arealist o View</translation>
    </message>
    <message>
        <source>Decimal Point Presentation</source>
        <translation>Presentación del separador decimal</translation>
    </message>
    <message>
        <source>Choose the default presentation for the decimal point in the real values</source>
        <translation>Elija la presentación por defecto del separador decimal de los valores reales</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Decimal point is a period</source>
        <translation>El separador decimal es un punto</translation>
    </message>
    <message>
        <source>Decimal point is a comma</source>
        <translation>El separador decimal es una coma</translation>
    </message>
</context>
<context>
    <name>TfrmDictionary</name>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Dictionary Loaded</source>
        <translation>Diccionario cargado</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Diccionario no válido</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Error al validar el diccionario:</translation>
    </message>
    <message>
        <source>Dictionary has been modified. Save modifications?</source>
        <translation>El diccionario ha sido modificado. ¿Guardar las modificaciones?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>The dictionary could not be written to [%1].</source>
        <translation>No se pudo escribir el diccionario en [%1].</translation>
    </message>
</context>
<context>
    <name>TfrmProject</name>
    <message>
        <source>The selected project file does not exist.</source>
        <translation>El archivo de proyecto seleccionado no existe.</translation>
    </message>
    <message>
        <source>The selected file is an empty json file.</source>
        <translation>El archivo seleccionado es un archivo json vacío.</translation>
    </message>
    <message>
        <source>The selected file is not defined as project.</source>
        <translation>El archivo seleccionado no está definido como proyecto.</translation>
    </message>
    <message>
        <source>The file structure is wrong and it does not define a project.</source>
        <translation>La estructura del archivo es incorrecta y no define un proyecto.</translation>
    </message>
    <message>
        <source>Please, verify the json file structure.</source>
        <translation>Por favor, verifique la estructura del archivo json.</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1 at line %2, column %3.</source>
        <translation>El archivo seleccionado no es un JSON válido: %1 en la línea %2, columna %3.</translation>
    </message>
    <message>
        <source>the project schema cannot be loaded</source>
        <translation>no se puede cargar el esquema de proyectos</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>it declares a document type (DTD) with its own entities, which a project never holds; such entities could read other files or grow without end, so the file is not read</source>
        <translation>declara un tipo de documento (DTD) con entidades propias, que un proyecto nunca contiene; esas entidades podrían leer otros archivos o crecer sin fin, así que el archivo no se lee</translation>
    </message>
    <message>
        <source>it is not a project of this format: %1</source>
        <translation>no es un proyecto de este formato: %1</translation>
    </message>
    <message>
        <source>it holds no project element</source>
        <translation>no contiene ningún elemento de proyecto</translation>
    </message>
</context>
<context>
    <name>TfrmProperties</name>
    <message>
        <source>Entity Properties</source>
        <translation>Propiedades de la entidad</translation>
    </message>
    <message>
        <source>Variable Properties</source>
        <translation>Propiedades de la variable</translation>
    </message>
    <message>
        <source>Add a new row in the category table</source>
        <translation>Agregar una fila nueva a la tabla de categorías</translation>
    </message>
    <message>
        <source>Copy the category table of the variable</source>
        <translation>Copiar la tabla de categorías de la variable</translation>
    </message>
    <message>
        <source>Paste the category table copied from another variable into the current one.</source>
        <translation>Pegar en la variable actual la tabla de categorías copiada de otra variable.</translation>
    </message>
    <message>
        <source>Remove the active row form the category table</source>
        <translation>Quitar la fila activa de la tabla de categorías</translation>
    </message>
    <message>
        <source>Clear all information in the category table</source>
        <translation>Borrar toda la información de la tabla de categorías</translation>
    </message>
</context>
<context>
    <name>TreeViewContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Vista rápida</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Selectable</source>
        <translation>Seleccionable</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Hide All Variables</source>
        <translation>Ocultar todas las variables</translation>
    </message>
    <message>
        <source>Unhide All Variables</source>
        <translation>Mostrar todas las variables</translation>
    </message>
</context>
<context>
    <name>UtilMaps</name>
    <message>
        <source>Equal Intervals</source>
        <translation>Intervalos iguales</translation>
    </message>
    <message>
        <source>Quantiles</source>
        <translation>Cuantiles</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Valores únicos</translation>
    </message>
    <message>
        <source>Minority</source>
        <translation>Minoría</translation>
    </message>
    <message>
        <source>Majority</source>
        <translation>Mayoría</translation>
    </message>
    <message>
        <source>Majority weight</source>
        <translation>Peso de la mayoría</translation>
    </message>
    <message>
        <source>Weight difference</source>
        <translation>Diferencia de pesos</translation>
    </message>
    <message>
        <source>Absolute difference</source>
        <translation>Diferencia absoluta</translation>
    </message>
    <message>
        <source>Minority percentage</source>
        <translation>Porcentaje de la minoría</translation>
    </message>
    <message>
        <source>Select at least one dictionary</source>
        <translation>Seleccione al menos un diccionario</translation>
    </message>
    <message>
        <source>The program gave no output</source>
        <translation>El programa no dio ninguna salida</translation>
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
        <translation>Buscar el archivo de datos de entrada</translation>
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
        <translation>Nombre</translation>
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
        <translation>Etiqueta</translation>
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
        <translation>Vista rápida</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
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
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>En blanco</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educación</translation>
    </message>
    <message>
        <source>Fecundity</source>
        <translation>Fecundidad</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Item variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de elemento de variable &lt;/b&gt; </translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Error %s al enviar el evento</translation>
    </message>
    <message>
        <source>Confirmation screen</source>
        <translation>Pantalla de confirmación</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variable(s)?</source>
        <translation>¿Seguro que quiere borrar la(s) variable(s)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Statistics variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de estadísticas de variable &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: View variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de vista de variable &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Mark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de marcar variable como oculta &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Unmark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de desmarcar variable como oculta &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group Frequency variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de frecuencia de grupo de variables &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group Statisitcs variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de estadísticas de grupo de variables &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group View variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de vista de grupo de variables &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group Mark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de marcar grupo de variables como oculto &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group unmark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de desmarcar grupo de variables como oculto &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Blank variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de variable en blanco &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Basic variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de variable básica &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Education variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de variable de educación &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Fecundity variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de variable de fecundidad &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Work variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construcción: menú contextual de variable de trabajo &lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ViewTableTab</name>
    <message>
        <source>View Level</source>
        <translation>Nivel de la vista</translation>
    </message>
    <message>
        <source>Define the Entity for the View</source>
        <translation>Defina la entidad de la vista</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Clear the variables list</source>
        <translation>Borrar la lista de variables</translation>
    </message>
    <message>
        <source>DragDrop variables from the Dictionary or the Command Editor</source>
        <translation>Arrastre variables desde el diccionario o el editor de comandos</translation>
    </message>
    <message>
        <source>Table requires at least one variable in the Variable list</source>
        <translation>La tabla requiere al menos una variable en la lista de variables</translation>
    </message>
    <message>
        <source>Drag and drop the variables you want to view; the list needs at least one of them. The variables should belong to the view level entity or above</source>
        <translation>Arrastre las variables que quiere ver; la lista necesita al menos una. Las variables deben pertenecer a la entidad del nivel de la vista o a una superior</translation>
    </message>
    <message>
        <source>You have to choose the entity for the VIEW.Only variables belonging to this entity could be viewed.</source>
        <translation>Debe elegir la entidad de VIEW. Solo pueden verse las variables que pertenecen a esta entidad.</translation>
    </message>
</context>
<context>
    <name>VorProjectFeature</name>
    <message>
        <source>Load Last Program</source>
        <translation>Cargar el último programa</translation>
    </message>
    <message>
        <source>Load the last used program when loading the project</source>
        <translation>Cargar el último programa usado al cargar el proyecto</translation>
    </message>
    <message>
        <source>Add a new row to the %1 directory table</source>
        <translation>Añadir una fila a la tabla de directorios de %1</translation>
    </message>
    <message>
        <source>Locate a directory for the active row in the %1 directory table</source>
        <translation>Buscar un directorio para la fila activa de la tabla de directorios de %1</translation>
    </message>
    <message>
        <source>Call the Expression Builder to help in writting the Filter expression</source>
        <translation>Llamar al constructor de expresiones para escribir la expresión del filtro</translation>
    </message>
    <message>
        <source>Remove the active row from the %1 directory table</source>
        <translation>Quitar la fila activa de la tabla de directorios de %1</translation>
    </message>
    <message>
        <source>Clear all information in the %1 directory table</source>
        <translation>Borrar toda la información de la tabla de directorios de %1</translation>
    </message>
    <message>
        <source>Move the entry up in the list</source>
        <translation>Subir la entrada en la lista</translation>
    </message>
    <message>
        <source>Move the entry down in the list</source>
        <translation>Bajar la entrada en la lista</translation>
    </message>
    <message>
        <source>Edit the entry</source>
        <translation>Editar la entrada</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Label (free text) and location of %1 to be associated with the project</source>
        <translation>Etiqueta (texto libre) y ubicación de %1 que se asocian al proyecto</translation>
    </message>
    <message>
        <source>Use Default Selection</source>
        <translation>Usar la selección por defecto</translation>
    </message>
    <message>
        <source>Use the default selection when calling a new program or the Easies</source>
        <translation>Usar la selección por defecto al llamar a un programa nuevo o a los indicadores fáciles</translation>
    </message>
    <message>
        <source>Default Selection</source>
        <translation>Selección por defecto</translation>
    </message>
    <message>
        <source>Default selection to be used when calling a new program or the Easies</source>
        <translation>Selección por defecto al llamar a un programa nuevo o a los indicadores fáciles</translation>
    </message>
    <message>
        <source>Locate a selection file to be used as the project&apos;s default selection</source>
        <translation>Buscar un archivo de selección como selección por defecto del proyecto</translation>
    </message>
    <message>
        <source>Table Style Default</source>
        <translation>Estilo de tabla por defecto</translation>
    </message>
    <message>
        <source>The input directory is not valid</source>
        <translation>El directorio indicado no es válido</translation>
    </message>
    <message>
        <source>The maximum elements number has been reached</source>
        <translation>Se alcanzó el número máximo de elementos</translation>
    </message>
    <message>
        <source>Please, you have to input first the reference field before locating a file</source>
        <translation>Por favor, indique primero la referencia antes de buscar un archivo</translation>
    </message>
    <message>
        <source>Please, you have to input first a working directory in general tab before locating a file</source>
        <translation>Por favor, indique primero un directorio de trabajo en la pestaña General antes de buscar un archivo</translation>
    </message>
    <message>
        <source>Locate the proper directory</source>
        <translation>Buscar el directorio adecuado</translation>
    </message>
    <message>
        <source>The reference and location data table of %1 is incomplete</source>
        <translation>La tabla de referencias y ubicaciones de %1 está incompleta</translation>
    </message>
</context>
<context>
    <name>VorProjectModel</name>
    <message>
        <source>Save VorX Project file</source>
        <translation>Guardar el archivo de proyecto VorX</translation>
    </message>
    <message>
        <source>VorX Project </source>
        <translation>Proyecto VorX </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>El archivo %1 ya existe. ¿Desea reemplazarlo?</translation>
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
        <translation>Escriba un término de filtro; puede filtrar por nombre, alias, grupo, etiqueta o marca</translation>
    </message>
    <message>
        <source>Confirmation screen</source>
        <translation>Pantalla de confirmación</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variable(s)?</source>
        <translation>¿Seguro que quiere borrar la(s) variable(s)?</translation>
    </message>
    <message>
        <source>Under construction: whether a variable can be deleted, and how, is still to be settled</source>
        <translation>En construcción: aún falta establecer si se puede borrar una variable y cómo</translation>
    </message>
</context>
<context>
    <name>VortabMapAnalysis</name>
    <message>
        <source>It is not possible to map the data, because the layer map and the selected entity are not related.</source>
        <translation>No es posible representar los datos en el mapa porque la capa del mapa y la entidad seleccionada no están relacionadas.</translation>
    </message>
    <message>
        <source>Please, change the vortab map configuration or select another layer map.</source>
        <translation>Por favor, cambie la configuración del mapa de Vortab o seleccione otra capa de mapa.</translation>
    </message>
    <message>
        <source>It is not possible to map the data, because the layer map and the results are not related.</source>
        <translation>No es posible representar los datos en el mapa porque la capa del mapa y los resultados no están relacionados.</translation>
    </message>
    <message>
        <source>Please, change the vortab map configuration, the output results or select another layer map.</source>
        <translation>Por favor, cambie la configuración del mapa de Vortab, los resultados de salida o seleccione otra capa de mapa.</translation>
    </message>
    <message>
        <source>Layer attributes</source>
        <translation>Atributos de la capa</translation>
    </message>
    <message>
        <source>Configured Entity</source>
        <translation>Entidad configurada</translation>
    </message>
    <message>
        <source>Vortab Analysis</source>
        <translation>Análisis de Vortab</translation>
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
        <translation>Defina el grupo que quiere representar en el mapa.</translation>
    </message>
    <message>
        <source>Define the classification type you want to use.</source>
        <translation>Defina el tipo de clasificación que quiere usar.</translation>
    </message>
    <message>
        <source>Define the field you want to map.</source>
        <translation>Defina el campo que quiere representar en el mapa.</translation>
    </message>
</context>
<context>
    <name>VortabMapConfig</name>
    <message>
        <source>Join Database and Map</source>
        <translation>Unir la base de datos y el mapa</translation>
    </message>
    <message>
        <source>Links to Vortab Database</source>
        <translation>Vínculos con la base de datos de Vortab</translation>
    </message>
    <message>
        <source>Map Key</source>
        <translation>Clave del mapa</translation>
    </message>
    <message>
        <source>Vortab Entity</source>
        <translation>Entidad de Vortab</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>VortabxSelectorFile</name>
    <message>
        <source>VorX File Selection</source>
        <translation>Selección de archivos VorX</translation>
    </message>
    <message>
        <source>Filename field must not be blank in order to save a file</source>
        <translation>El campo del nombre de archivo no debe estar vacío para guardar un archivo</translation>
    </message>
    <message>
        <source>The File Name field must contain a file</source>
        <translation>El campo del nombre de archivo debe contener un archivo</translation>
    </message>
    <message>
        <source>Filename field must not be blank in order to be preview</source>
        <translation>El campo del nombre de archivo no debe estar vacío para la vista previa</translation>
    </message>
    <message>
        <source>The file is corrupt and can not be read</source>
        <translation>El archivo está dañado y no se puede leer</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>Archivos de selección VorX (*.json)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directorios</translation>
    </message>
    <message>
        <source>Choose the directory from which you want to select the file</source>
        <translation>Elija el directorio desde el que quiere seleccionar el archivo</translation>
    </message>
    <message>
        <source>Click in the file you want to select (or double click to load it directly)</source>
        <translation>Haga clic en el archivo que quiere seleccionar (o doble clic para cargarlo directamente)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Type the file name or use the Outside Project button</source>
        <translation>Escriba el nombre del archivo o use el botón Fuera del proyecto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Accept the selection</source>
        <translation>Aceptar la selección</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the selection</source>
        <translation>Cancelar la selección</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview the file contents</source>
        <translation>Ver una vista previa del contenido del archivo</translation>
    </message>
    <message>
        <source>Outside Project</source>
        <translation>Fuera del proyecto</translation>
    </message>
    <message>
        <source>Select a file which is not stored in one of the project directories</source>
        <translation>Seleccionar un archivo que no está guardado en ninguno de los directorios del proyecto</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Buscar archivos de selección</translation>
    </message>
    <message>
        <source>Locate Program Files</source>
        <translation>Buscar archivos de programa</translation>
    </message>
    <message>
        <source>VorX Program Files (*.spc)</source>
        <translation>Archivos de programa VorX (*.spc)</translation>
    </message>
    <message>
        <source>Locate Map Files</source>
        <translation>Buscar archivos de mapa</translation>
    </message>
    <message>
        <source>VorX Map Files (*.json)</source>
        <translation>Archivos de mapa VorX (*.json)</translation>
    </message>
    <message>
        <source>Locate Selection Files</source>
        <translation>Buscar archivos de selección</translation>
    </message>
    <message>
        <source>Locate Map files</source>
        <translation>Buscar archivos de mapa</translation>
    </message>
    <message>
        <source>Locate Execute files</source>
        <translation>Buscar archivos de Execute</translation>
    </message>
</context>
<context>
    <name>WdEntityProperties</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Code Variable</source>
        <translation>Variable de código</translation>
    </message>
    <message>
        <source>Geo Code Size</source>
        <translation>Tamaño del código geográfico</translation>
    </message>
    <message>
        <source>Is Selectable</source>
        <translation>Es seleccionable</translation>
    </message>
    <message>
        <source>Label Variable</source>
        <translation>Variable de etiqueta</translation>
    </message>
    <message>
        <source>Weight Variable</source>
        <translation>Variable de ponderación</translation>
    </message>
    <message>
        <source>Total Count</source>
        <translation>Cantidad total</translation>
    </message>
    <message>
        <source>Is Virtual</source>
        <translation>Es virtual</translation>
    </message>
    <message>
        <source>Pointer File</source>
        <translation>Archivo de punteros</translation>
    </message>
    <message>
        <source>Found on Disk</source>
        <translation>Encontrado en disco</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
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
        <translation>Entidad sensible</translation>
    </message>
</context>
<context>
    <name>WdVariableProperties</name>
    <message>
        <source>Variable Label</source>
        <translation>Etiqueta de la variable</translation>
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
        <translation>Categorías de la variable</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Sensitive Variable</source>
        <translation>Variable sensible</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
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
        <translation>No aplicable</translation>
    </message>
    <message>
        <source>Missing value</source>
        <translation>Valor faltante</translation>
    </message>
    <message>
        <source>Vortab native file format</source>
        <translation>Formato de archivo nativo de Vortab</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Found on Disk</source>
        <translation>Encontrado en disco</translation>
    </message>
    <message>
        <source>Technical Spec.</source>
        <translation>Especificación técnica</translation>
    </message>
</context>
<context>
    <name>WeightAssistantWidget</name>
    <message>
        <source>Weight</source>
        <translation>Ponderación</translation>
    </message>
    <message>
        <source>Set weight</source>
        <translation>Establecer la ponderación</translation>
    </message>
    <message>
        <source>Build a weight expression</source>
        <translation>Construir una expresión de ponderación</translation>
    </message>
    <message>
        <source>Clear the weight expression</source>
        <translation>Borrar la expresión de ponderación</translation>
    </message>
    <message>
        <source>Write the weight expression or use the button to build one</source>
        <translation>Escriba la expresión de ponderación o use el botón para construirla</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nombre de variable no válido [ %1 ]</translation>
    </message>
    <message>
        <source> in the [WEIGHT] expression
</source>
        <translation> en la expresión [WEIGHT]
</translation>
    </message>
    <message>
        <source>It is expected a variable from entities over [ %1 ]</source>
        <translation>Se espera una variable de las entidades por encima de [ %1 ]</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>No se encuentra la variable</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String as weight</source>
        <translation>No es posible usar variables de tipo String como ponderación</translation>
    </message>
    <message>
        <source>This field is used when you need to add a weight in your calculations, for example, in sample surveys, and the database was not defined as having an automatic weighting (or this option is not active in Preferences).In most cases the expression is the name of a single variable (the weighting variable), which can be stated by dragging and dropping it from the dictionary, or writing it directly. </source>
        <translation>Este campo se usa cuando necesita añadir una ponderación a los cálculos, por ejemplo, en encuestas por muestreo, y la base de datos no se definió con ponderación automática (o esta opción no está activa en Preferencias). En la mayoría de los casos la expresión es el nombre de una sola variable (la variable de ponderación), que puede indicarse arrastrándola desde el diccionario o escribiéndola directamente. </translation>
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
        <translation>Mosaico vertical</translation>
    </message>
    <message>
        <source>Tile horizontal</source>
        <translation>Mosaico horizontal</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>Minimize All</source>
        <translation>Minimizar todo</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Organizar iconos</translation>
    </message>
</context>
<context>
    <name>XmlDicxDictionary</name>
    <message>
        <source>Error by opening the dictionary file</source>
        <translation>Error al abrir el archivo de diccionario</translation>
    </message>
    <message>
        <source>Error opening dictionary [%1]</source>
        <translation>Error al abrir el diccionario [%1]</translation>
    </message>
    <message>
        <source>The files relocation for *.dicx files is not yet supported in VorX</source>
        <translation>La reubicación de archivos de los archivos *.dicx aún no está disponible en VorX</translation>
    </message>
</context>
<context>
    <name>XmlDicxFileItem</name>
    <message>
        <source>File [%2] not found</source>
        <translation>Archivo [%2] no encontrado</translation>
    </message>
    <message>
        <source>Do you want to located?</source>
        <translation>¿Desea ubicarlo?</translation>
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
        <translation>Orden de las variables</translation>
    </message>
    <message>
        <source>Change order</source>
        <translation>Cambiar el orden</translation>
    </message>
    <message>
        <source>Orden</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
</context>
<context>
    <name>tableStyleForm</name>
    <message>
        <source>Variables order</source>
        <translation>Orden de las variables</translation>
    </message>
    <message>
        <source>Zeros</source>
        <translation>Ceros</translation>
    </message>
    <message>
        <source>Default Report</source>
        <translation>Informe por defecto</translation>
    </message>
    <message>
        <source>Change order</source>
        <translation>Cambiar el orden</translation>
    </message>
</context>
</TS>
