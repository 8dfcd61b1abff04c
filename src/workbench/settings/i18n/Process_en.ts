<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Default Size</source>
        <translation>Default Size</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Default size for a string variable if it was not informed</source>
        <translation>Default size for a string variable if none was given</translation>
    </message>
    <message>
        <source>Quantiles</source>
        <translation>Quantiles</translation>
    </message>
    <message>
        <source>Default Clases</source>
        <translation>Default Classes</translation>
    </message>
    <message>
        <source>Default number of clases for the Quantiles, Deciles, Percentiles, etc</source>
        <translation>Default number of classes for the quantiles, deciles, percentiles, etc.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <source>Do not show empty clases</source>
        <translation>Do not show empty classes</translation>
    </message>
    <message>
        <source>Classes with not cases will no be shown in the output</source>
        <translation>Classes with no cases will not be shown in the output</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Lookup</translation>
    </message>
    <message>
        <source>Lookup Separator</source>
        <translation>Lookup Separator</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Semi colon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Colon</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Upper limit for the Random calculation range</source>
        <translation>Upper limit for the Random calculation range</translation>
    </message>
    <message>
        <source>Define the interval into which the random number will be generated for each case</source>
        <translation>Define the interval into which the random number will be generated for each case</translation>
    </message>
    <message>
        <source>Systematic number of cases to be selected</source>
        <translation>Systematic number of cases to be selected</translation>
    </message>
    <message>
        <source>One out of each number of cases will be set as true</source>
        <translation>One out of each number of cases will be set as true</translation>
    </message>
</context>
<context>
    <name>AdvancedTab</name>
    <message>
        <source>Like variable</source>
        <translation>Like variable</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Default value</translation>
    </message>
    <message>
        <source>Assign Missing</source>
        <translation>Assign Missing</translation>
    </message>
    <message>
        <source>Assign Not Applicable</source>
        <translation>Assign Not Applicable</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Sensitive</translation>
    </message>
    <message>
        <source>Sensitive limit</source>
        <translation>Sensitive limit</translation>
    </message>
    <message>
        <source>Copy all the attributes from the liked variable</source>
        <translation>Copy all the attributes from the LIKE variable</translation>
    </message>
    <message>
        <source>Value to be assumed if definition were not finalized for the case</source>
        <translation>Value to be assumed if the definition was not completed for the case</translation>
    </message>
    <message>
        <source>Value to be assumed if defined value is missing</source>
        <translation>Value to be assumed if defined value is missing</translation>
    </message>
    <message>
        <source>Value assumed if defined value is not applicable</source>
        <translation>Value assumed if defined value is not applicable</translation>
    </message>
    <message>
        <source>Sensitives variables are shown in the results only when they have more than a predefined number of cases</source>
        <translation>Sensitive variables are shown in the results only when they have more than a predefined number of cases</translation>
    </message>
    <message>
        <source>This field should be used to define a default value in case the calculation does not provide a valid value for the variable.
For example, if the define has a filter and no observation satisfies the filter, the variable will receive the default value.
For numeric variables, if no default value is defined, the default is zero.  </source>
        <translation>This field should be used to define a default value in case the calculation does not provide a valid value for the variable.
For example, if the define has a filter and no observation satisfies the filter, the variable will receive the default value.
For numeric variables, if no default value is defined, the default is zero.  </translation>
    </message>
    <message>
        <source>You can copy the characteristics from a variable in the dictionary or a previously defined variable instead of having to define them one by one.
Just define the characteristics that are different from the liked variable.
You can write the name of the liked variable or drag and drop it from the dictionary or the Command Editor. </source>
        <translation>You can copy the characteristics from a variable in the dictionary or a previously defined variable instead of having to define them one by one.
Just define the characteristics that are different from the LIKE variable.
You can write the name of the LIKE variable or drag and drop it from the dictionary or the Command Editor. </translation>
    </message>
    <message>
        <source>This field is used to assign to the variable when the expression that calculates it returns a MISSING value.
For example, the expression is PERSON.AGE + 30 and AGE has a missing value for a particular observation (the person did not inform the age).
The expression result will be a missing concept, thus, the defined variable will receive the value informed on this field.  </source>
        <translation>This field gives the value assigned to the variable when the expression that calculates it returns a MISSING value.
For example, the expression is PERSON.AGE + 30 and AGE has a missing value for a particular observation (the age of the person is not known).
The expression result will be a missing concept, thus, the defined variable will receive the value given in this field.  </translation>
    </message>
    <message>
        <source>This field is used to assign to the variable when the expression that calculates it returns a NOTAPPLICABLE value.
For example, the expression is something like PERSON.TOTCHILD &gt; 1 and TOTCHILD for a particular observation does nor apply (it is not a female).
The expression result will be a not applicable concept, thus, the defined variable will receive the value informed on this field.</source>
        <translation>This field gives the value assigned to the variable when the expression that calculates it returns a NOTAPP value.
For example, the expression is something like PERSON.TOTCHILD &gt; 1 and TOTCHILD for a particular observation does not apply (the person is not a woman).
The expression result will be a not applicable concept, thus, the defined variable will receive the value given in this field.</translation>
    </message>
</context>
<context>
    <name>AppProperties</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Discard any changes, if any, and return to the main form</source>
        <translation>Discard any changes and return to the main form</translation>
    </message>
</context>
<context>
    <name>AreaListTableTab</name>
    <message>
        <source>Output Level</source>
        <translation>Output Level</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Remove the selected element from the list</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Clear all elements in the list</translation>
    </message>
    <message>
        <source>Move the item up in the list</source>
        <translation>Move the item up in the list</translation>
    </message>
    <message>
        <source>Move the item down in the list</source>
        <translation>Move the item down in the list</translation>
    </message>
    <message>
        <source>DragDrop variables from the Dictionary or the Command Editor</source>
        <translation>Drag and drop variables from the Dictionary or the Command Editor</translation>
    </message>
    <message>
        <source>Sort Specifications</source>
        <translation>Sort Specifications</translation>
    </message>
    <message>
        <source>Define scheme</source>
        <translation>Define scheme</translation>
    </message>
    <message>
        <source>There should have at least one element in the arealist</source>
        <translation>There should be at least one element in the area list</translation>
    </message>
    <message>
        <source>Asc</source>
        <translation>Asc</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Desc</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
</context>
<context>
    <name>AssistantTableListModel</name>
    <message>
        <source>Please, only variables belonging to the view level entity or above could be viewed</source>
        <translation>Only variables belonging to the view level entity or above can be viewed</translation>
    </message>
</context>
<context>
    <name>AverageTab</name>
    <message>
        <source>Expression to Calculate the Average</source>
        <translation>Expression to Calculate the Average</translation>
    </message>
</context>
<context>
    <name>BasisAssistantWindow</name>
    <message>
        <source>Main Window</source>
        <translation>Main Window</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Tool Bar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Accept the changes end return to the Command Editor</source>
        <translation>Accept the changes and return to the Command Editor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancel the changes and return to the Command Editor</source>
        <translation>Cancel the changes and return to the Command Editor</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>By Steps</source>
        <translation>By Steps</translation>
    </message>
    <message>
        <source>Activate step by step</source>
        <translation>Activate step by step</translation>
    </message>
    <message>
        <source>There is no open dictionary</source>
        <translation>There is no open dictionary</translation>
    </message>
    <message>
        <source>Saving is under construction</source>
        <translation>Saving is under construction</translation>
    </message>
</context>
<context>
    <name>Classification</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Classification:</source>
        <translation>Classification:</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Colors:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>No Data</translation>
    </message>
    <message>
        <source>Classes:</source>
        <translation>Classes:</translation>
    </message>
    <message>
        <source>Classify</source>
        <translation>Classify</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>The classification algorithm is not yet implement</source>
        <translation>The classification algorithm is not implemented yet</translation>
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
        <translation>Clear the selected variables</translation>
    </message>
    <message>
        <source>DragDrop variables from the Dictionary or the Command Editor</source>
        <translation>Drag and drop variables from the Dictionary or the Command Editor</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Tally</translation>
    </message>
    <message>
        <source>Clear the weight expression</source>
        <translation>Clear the weight expression</translation>
    </message>
    <message>
        <source>Write the weight expression or use the button to build one</source>
        <translation>Write the weight expression or use the button to build one</translation>
    </message>
    <message>
        <source>Table requires at least one variable in the Variable list</source>
        <translation>Table requires at least one variable in the Variable list</translation>
    </message>
    <message>
        <source>BY</source>
        <translation>BY</translation>
    </message>
    <message>
        <source>Each of these boxes represent a table dimension.On this Assistant the tables can have up to six dimensions because of space limitations in the screen, but in the Command Editor the number of dimensions of a table is limitless.You can drag variable names to these lists from the dictionary or from the Command Editor.You can also move variables from one list to the others, by dragging them. </source>
        <translation>Each of these boxes represents a table dimension. In this assistant the tables can have up to six dimensions because of space limitations in the screen, but in the Command Editor the number of dimensions of a table is limitless. You can drag variable names to these lists from the dictionary or from the Command Editor. You can also move variables from one list to the others, by dragging them. </translation>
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
        <translation>Process</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
</context>
<context>
    <name>CountTab</name>
    <message>
        <source>Entity to be Counted</source>
        <translation>Entity to be Counted</translation>
    </message>
    <message>
        <source>Choose the entity to be Counted</source>
        <translation>Choose the entity to be Counted</translation>
    </message>
    <message>
        <source>This is the entity that will have its elements counted, and the result will be stored in the defined variable. This entity has to be at a lower level of the defined variable. For example, if you want to count persons in the counties, COUNTY is the entity of the defined variable and PERSON is the entity to be counted.</source>
        <translation>This is the entity that will have its elements counted, and the result will be stored in the defined variable. This entity has to be at a lower level than the entity of the defined variable. For example, if you want to count persons in the counties, COUNTY is the entity of the defined variable and PERSON is the entity to be counted.</translation>
    </message>
</context>
<context>
    <name>DataFileBox</name>
    <message>
        <source>Is found on disk</source>
        <translation>Is found on disk</translation>
    </message>
    <message>
        <source>Input data file for the loading process</source>
        <translation>Input data file for the loading process</translation>
    </message>
</context>
<context>
    <name>DefineAssistantWindow</name>
    <message>
        <source>DEFINE Assistant_</source>
        <translation>DEFINE Assistant </translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Define ranges</source>
        <translation>Define ranges</translation>
    </message>
    <message>
        <source>Save Panel</source>
        <translation>Save Panel</translation>
    </message>
    <message>
        <source>Show the save panel</source>
        <translation>Show the save panel</translation>
    </message>
    <message>
        <source>Define filter</source>
        <translation>Define filter</translation>
    </message>
    <message>
        <source>Show the advanced panel</source>
        <translation>Show the advanced panel</translation>
    </message>
    <message>
        <source>Show the documentation panel</source>
        <translation>Show the documentation panel</translation>
    </message>
    <message>
        <source>Variable must have a name</source>
        <translation>Variable must have a name</translation>
    </message>
    <message>
        <source>Invalid Entity</source>
        <translation>Invalid Entity</translation>
    </message>
    <message>
        <source>Entity to be processed in the [%1] panel is invalid</source>
        <translation>Entity to be processed in the [%1] panel is invalid</translation>
    </message>
    <message>
        <source>No valid elements in the Range panel</source>
        <translation>No valid elements in the Range panel</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Recode</source>
        <translation>Recode</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation>Fraction</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>A variable might have a range, that is, an interval (or intervals) of accepted values.
For example, the ranges 1-3 9-9 mean that the new defined variable will accept only the values 1,2,3 or 9.
Values outside the ranges will be assigned to a &apos;missing&apos; value.
The RANGE clause is optional, but a variable with no range cannot display its categories in a frequency, nor be used in the column of a two dimension table.
Use the Range buttom to enable (or disable) the Range tab and go there to define the RANGE clause.</source>
        <translation>A variable might have a range, that is, an interval (or intervals) of accepted values.
For example, the ranges 1-3 9-9 mean that the new defined variable will accept only the values 1,2,3 or 9.
Values outside the ranges will be assigned to a &apos;missing&apos; value.
The RANGE clause is optional, but a variable with no range cannot display its categories in a frequency, nor be used in the column of a two-dimensional table.
Use the Range button to enable (or disable) the Range tab and go there to define the RANGE clause.</translation>
    </message>
    <message>
        <source>The new variable can be saved in the database, to be used later by other programs.
Variables with no SAVE clause are temporary, and they will be available only during the program execution.
Use the Save buttom to enable (or disable) the Save tab, to specify the saving parameters.
The SAVE clause is optional.</source>
        <translation>The new variable can be saved in the database, to be used later by other programs.
Variables with no SAVE clause are temporary, and they will be available only during the program execution.
Use the Save button to enable (or disable) the Save tab, to specify the saving parameters.
The SAVE clause is optional.</translation>
    </message>
    <message>
        <source>The Filter button enables (or disables) the Filter tab, where you can write a filter expression.
For example, PERSON.AGE &gt;= 15, which will filter person records with 15 years old or more.
Only the cases (observations) that have values satisfying the filter expression will be used to create the new variable.
Values outside the filter will be assigned to a &apos;not applicable&apos; value.
The FILTER clause is optional.</source>
        <translation>The Filter button enables (or disables) the Filter tab, where you can write a filter expression.
For example, PERSON.AGE &gt;= 15, which selects the persons aged 15 or more.
Only the cases (observations) that have values satisfying the filter expression will be used to create the new variable.
Values outside the filter will be assigned to a &apos;not applicable&apos; value.
The FILTER clause is optional.</translation>
    </message>
    <message>
        <source>The Advanced button enables (or disables) the Advanced tab.
This tab contains several optional clauses that can be established for the new variable, such as the &apos;not applicable&apos; value, the &apos;missing&apos; value, etc.</source>
        <translation>The Advanced button enables (or disables) the Advanced tab.
This tab contains several optional clauses that can be established for the new variable, such as the &apos;not applicable&apos; value, the &apos;missing&apos; value, etc.</translation>
    </message>
    <message>
        <source>The Documentation button enables (or disables) the Documentation tab.
This tab is used to define a label for the variable, and its categories, each with a category code and a category label.</source>
        <translation>The Documentation button enables (or disables) the Documentation tab.
This tab is used to define a label for the variable, and its categories, each with a category code and a category label.</translation>
    </message>
</context>
<context>
    <name>DefineCentralWidget</name>
    <message>
        <source>Entity</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Choose new variable entity</source>
        <translation>Choose new variable entity</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>New variable name</source>
        <translation>New variable name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Choose new variable type</source>
        <translation>Choose new variable type</translation>
    </message>
    <message>
        <source>As</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Define scheme</source>
        <translation>Define scheme</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Define</translation>
    </message>
    <message>
        <source>The AS determines how the variable will be derived. This choice is the most important part of a DEFINE. There are several methods to create a variable, the most common ones are the RECODE, the COUNT, the EXPRESSION and the SWITCH.</source>
        <translation>The AS clause determines how the variable will be derived. This choice is the most important part of a DEFINE. There are several methods to create a variable, the most common ones are the RECODE, the COUNT, the EXPRESSION and the SWITCH.</translation>
    </message>
    <message>
        <source>EXPRESSION - calculate an expression and assign its value to the new variable, for example, divide the number of persons in the household by the number of rooms.</source>
        <translation>EXPRESSION - calculate an expression and assign its value to the new variable, for example, divide the number of persons in the household by the number of rooms.</translation>
    </message>
    <message>
        <source>COUNT - count elements from a lower entity, for example, couting persons at the district level.</source>
        <translation>COUNT - count elements from a lower entity, for example, counting persons at the district level.</translation>
    </message>
    <message>
        <source>SUM - sum the values of a variable from a lower entity, for example, the total income for all persons in the household.</source>
        <translation>SUM - sum the values of a variable from a lower entity, for example, the total income for all persons in the household.</translation>
    </message>
    <message>
        <source>RECODE - group values from the source variable, for example, define an age group.</source>
        <translation>RECODE - group values from the source variable, for example, define an age group.</translation>
    </message>
    <message>
        <source>SWITCH - when there is a need to use more than one source variable, for example, define number of years of study based on last education level and grade.</source>
        <translation>SWITCH - when there is a need to use more than one source variable, for example, define number of years of study based on last education level and grade.</translation>
    </message>
    <message>
        <source>NUMBER - numerate the elements of a lower entity, such as to give a sequential number to the persons in a household, or number the households in the county.</source>
        <translation>NUMBER - number the elements of a lower entity, such as to give a sequential number to the persons in a household, or number the households in the county.</translation>
    </message>
    <message>
        <source>MINIMUM - calculate the minimum value of a variable and store it in a higher entity, such as the minimum age of the persons in each household.</source>
        <translation>MINIMUM - calculate the minimum value of a variable and store it in a higher entity, such as the minimum age of the persons in each household.</translation>
    </message>
    <message>
        <source>MAXIMUM - same as MINIMUM, but calculates the maximum instead.</source>
        <translation>MAXIMUM - same as MINIMUM, but calculates the maximum instead.</translation>
    </message>
    <message>
        <source>AVERAGE - calculate the average of a variable and store it in a higher entity, such as the average income of the persons in each county.</source>
        <translation>AVERAGE - calculate the average of a variable and store it in a higher entity, such as the average income of the persons in each county.</translation>
    </message>
    <message>
        <source>MEDIAN - same as AVERAGE, but calculates the median instead.</source>
        <translation>MEDIAN - same as AVERAGE, but calculates the median instead.</translation>
    </message>
    <message>
        <source>SAMPLE - calculate a variable to be used as a sampling filter. The selection can be RANDOM (by chance) or SYSTEMATIC (one of every X cases).</source>
        <translation>SAMPLE - calculate a variable to be used as a sampling filter. The selection can be RANDOM (by chance) or SYSTEMATIC (one of every X cases).</translation>
    </message>
    <message>
        <source>RATIO - calculate an indicator at a higher entity level, with the percentage of the cases satisfying specific ranges of a variable.</source>
        <translation>RATIO - calculate an indicator at a higher entity level, with the percentage of the cases satisfying specific ranges of a variable.</translation>
    </message>
    <message>
        <source>FRACTION - calculate an indicator at a higher entity level, with the number of cases selected using the ranges of the numerator variable divided by the number of cases selected using the ranges of the denominator variable.</source>
        <translation>FRACTION - calculate an indicator at a higher entity level, with the number of cases selected using the ranges of the numerator variable divided by the number of cases selected using the ranges of the denominator variable.</translation>
    </message>
    <message>
        <source>INDICATOR - calculate an indicator at a higher entity level, with the number of cases selected using the numerator expression divided by the number of cases selected using the denominator expression.</source>
        <translation>INDICATOR - calculate an indicator at a higher entity level, with the number of cases selected using the numerator expression divided by the number of cases selected using the denominator expression.</translation>
    </message>
    <message>
        <source>When defining a new variable in the database, the very first thing you have to do is to decide to which entity this variable will belong to.Use the down arrow in the combobox to show all database entities, and then click the mouse on the name of the entity you want the new variable to be appended to.</source>
        <translation>When defining a new variable in the database, the very first thing you have to do is to decide which entity this variable will belong to. Use the down arrow in the combo box to show all database entities, and then click the mouse on the name of the entity you want the new variable to be appended to.</translation>
    </message>
    <message>
        <source>Variables have to have a TYPE, which defines their behaviour.By default, variables are INTEGER (numeric), but you can change it using the down arrow at the right side of the combobox.REAL variables are also numeric, and they are needed to store a value with a decimal point. STRING variables are used to store alphanumeric values. BOOL variables are used when only the logical values TRUE or FALSE can be assigned to them. </source>
        <translation>Variables have to have a TYPE, which defines their behavior. By default, variables are INTEGER (numeric), but you can change it using the down arrow at the right side of the combo box. REAL variables are also numeric, and they are needed to store a value with a decimal point. STRING variables are used to store alphanumeric values. BOOL variables are used when only the logical values TRUE or FALSE can be assigned to them. </translation>
    </message>
    <message>
        <source>Every variable has to have a name, which will be its identifier throughout the program.The name is composed of alphanumeric characters (numbers and lower or upper case letters), it has to start with a letter, and cannot hve intervening blanks.The name should be unique in the entity, that is, no other variable can have the same name (or alias).The name cannot be a system reserved word. </source>
        <translation>Every variable has to have a name, which will be its identifier throughout the program. The name is composed of alphanumeric characters (numbers and lower or upper case letters), it has to start with a letter, and cannot have intervening blanks. The name should be unique in the entity, that is, no other variable can have the same name (or alias). The name cannot be a system reserved word. </translation>
    </message>
</context>
<context>
    <name>DenominatorTab</name>
    <message>
        <source>Variable to be recoded for the DENOMINATOR part of the FRACTION</source>
        <translation>Variable to be recoded for the DENOMINATOR part of the FRACTION</translation>
    </message>
    <message>
        <source>denominator</source>
        <translation>denominator</translation>
    </message>
</context>
<context>
    <name>DictionaryController</name>
    <message>
        <source>Dictionary has been modified. Save modifications?</source>
        <translation>Dictionary has been modified. Save modifications?</translation>
    </message>
    <message>
        <source>Please, close all the windows from the application work area before exiting from the project</source>
        <translation>Please close all the windows of the work area before closing the project</translation>
    </message>
    <message>
        <source>Save Dictionary</source>
        <translation>Save Dictionary</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Invalid Dictionary</translation>
    </message>
    <message>
        <source>The database %1 could not be opened: %2</source>
        <translation>The database %1 could not be opened: %2</translation>
    </message>
</context>
<context>
    <name>DictionaryToolBar</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Database Info</source>
        <translation>Database Info</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Open Dictionary</translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Error %s sending event</translation>
    </message>
    <message>
        <source>VorX Dictionary (*.vxdb);;Vor7 Dictionary (*.dicx)</source>
        <translation>VorX Dictionary (*.vxdb);;Vor7 Dictionary (*.dicx)</translation>
    </message>
</context>
<context>
    <name>DictionaryTreeModel</name>
    <message>
        <source>Entity</source>
        <translation>Entity</translation>
    </message>
</context>
<context>
    <name>DictionaryUtil</name>
    <message>
        <source>Save file</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Files (*.dicx)</source>
        <translation>Files (*.dicx)</translation>
    </message>
    <message>
        <source>Files (*.vxdb)</source>
        <translation>Files (*.vxdb)</translation>
    </message>
    <message>
        <source>Only a dictionary opened from a .dicx file can be saved as .dicx.</source>
        <translation>Only a dictionary opened from a .dicx file can be saved as .dicx.</translation>
    </message>
    <message>
        <source>The dictionary file [%1] cannot be read.</source>
        <translation>The dictionary file [%1] cannot be read.</translation>
    </message>
</context>
<context>
    <name>DocumentationProTab</name>
    <message>
        <source>documentation file</source>
        <translation>documentation file</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
</context>
<context>
    <name>DocumentationTab</name>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Delete the selected element from the list</source>
        <translation>Delete the selected element from the list</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Clear all elements in the list</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>The text [ %1 ] cannot be written in the command</translation>
    </message>
    <message>
        <source>Variable description (free style)</source>
        <translation>Variable description (free style)</translation>
    </message>
    <message>
        <source>The Variable Label field is used to define a title or an explanation for the variable contents.
It is optional, and a free text field, any combination of characters can be used.</source>
        <translation>The Variable Label field is used to define a title or an explanation for the variable contents.
It is optional, and a free text field, any combination of characters can be used.</translation>
    </message>
    <message>
        <source>Categoric variables can have codes and labels to define its categories.
The codes (first column) are the values the variable can take, and the labels (second column) are explanations (free text) for the code value.
Each line in the grid is a VALUELABEL element. You can add new elements, remove elements or clear the entire grid.</source>
        <translation>Categorical variables can have codes and labels to define their categories.
The codes (first column) are the values the variable can take, and the labels (second column) are explanations (free text) for the code value.
Each line in the grid is a VALUELABELS element. You can add new elements, remove elements or clear the entire grid.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Found %1 coincidences</source>
        <translation>Found %1 matches</translation>
    </message>
    <message>
        <source>Feature %1 under construction</source>
        <translation>Feature %1 under construction</translation>
    </message>
</context>
<context>
    <name>EditorContextMenu</name>
    <message>
        <source>Assist</source>
        <translation>Assist</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Wizards</translation>
    </message>
    <message>
        <source>Edit Style</source>
        <translation>Edit Style</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Toggle Comment</source>
        <translation>Toggle Comment</translation>
    </message>
    <message>
        <source>Compile block</source>
        <translation>Compile block</translation>
    </message>
    <message>
        <source>Run block</source>
        <translation>Run block</translation>
    </message>
    <message>
        <source>EXECUTE BlowUp</source>
        <translation>EXECUTE Blow-Up</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Syntax clue</source>
        <translation>Syntax clue</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Show Gutter</source>
        <translation>Show Gutter</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Current Configuration</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Show left margin</source>
        <translation>Show left margin</translation>
    </message>
    <message>
        <source>Show Line Numbers</source>
        <translation>Show Line Numbers</translation>
    </message>
    <message>
        <source>Show line numbers in the left margin</source>
        <translation>Show line numbers in the left margin</translation>
    </message>
    <message>
        <source>Color Scheme</source>
        <translation>Color Scheme</translation>
    </message>
    <message>
        <source>Table Indent Spaces</source>
        <translation>Table Indent Spaces</translation>
    </message>
    <message>
        <source>Number of spaces to replace the tab</source>
        <translation>Number of spaces to replace the tab</translation>
    </message>
    <message>
        <source>Dafault</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Restore the default values</source>
        <translation>Restore the default values</translation>
    </message>
    <message>
        <source>Sample Font</source>
        <translation>Sample Font</translation>
    </message>
    <message>
        <source>Click to change the font name and size</source>
        <translation>Click to change the font name and size</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>EntityPropertiesFrm</name>
    <message>
        <source>Properties of </source>
        <translation>Properties of </translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Is Selectable</source>
        <translation>Is Selectable</translation>
    </message>
    <message>
        <source>Code Variable</source>
        <translation>Code Variable</translation>
    </message>
    <message>
        <source>Geo Code Size</source>
        <translation>Geo Code Size</translation>
    </message>
    <message>
        <source>Label Variable</source>
        <translation>Label Variable</translation>
    </message>
    <message>
        <source>Weight Variable</source>
        <translation>Weight Variable</translation>
    </message>
    <message>
        <source>Is Virtual</source>
        <translation>Is Virtual</translation>
    </message>
    <message>
        <source>Total Count</source>
        <translation>Total Count</translation>
    </message>
    <message>
        <source>Pointer File</source>
        <translation>Pointer File</translation>
    </message>
    <message>
        <source>Found on Disk</source>
        <translation>Found on Disk</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>SensitiveEntity</source>
        <translation>Sensitive Entity</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Entity definition has been modified. Save changes?</source>
        <translation>Entity definition has been modified. Save changes?</translation>
    </message>
</context>
<context>
    <name>ExecuteAssistantWindow</name>
    <message>
        <source>EXECUTE Assistant_</source>
        <translation>EXECUTE Assistant </translation>
    </message>
    <message>
        <source>Program name is empty</source>
        <translation>Program name is empty</translation>
    </message>
    <message>
        <source>Program file does not exist</source>
        <translation>Program file does not exist</translation>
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
        <translation>Program</translation>
    </message>
    <message>
        <source>Choose a program file</source>
        <translation>Choose a program file</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Remove the highlighted element from the list</source>
        <translation>Remove the highlighted element from the list</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Clear all elements in the list</translation>
    </message>
    <message>
        <source>Enter here the entities and codes for the selection</source>
        <translation>Enter the entities and codes for the selection here</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Program file does not exist</source>
        <translation>Program file does not exist</translation>
    </message>
    <message>
        <source>VorX Command Set (*.spc)</source>
        <translation>VorX Command Set (*.spc)</translation>
    </message>
    <message>
        <source>The EXECUTE command is used to call another program and execute it, optionally passing parameters to the called program.There is no limit for the number of EXECUTE commands in a program.Generally it is used when there is a need to execute several programs in sequence, for example, producing a set of tabulations for a survey.</source>
        <translation>The EXECUTE command is used to call another program and execute it, optionally passing parameters to the called program. There is no limit to the number of EXECUTE commands in a program. It is generally used when there is a need to execute several programs in sequence, for example, producing a set of tabulations for a survey.</translation>
    </message>
    <message>
        <source>The parameters being passed to the called program are composed of a Name and a Value.The parameter Name is an identifier (an alphanumeric string of any size starting with a letter, no intervening blanks).The parameter Name has to exist in the called program, exactly as it is spelled in the EXECUTE command, written as ${NAME}, in order for VORTAB to recognize them as parameters.For example, the AREA parameter in the EXECUTE command has to have a ${AREA} counterpart in the program being called.The parameter Value can be anything, generally a number or a text.At execution time, VORTAB will bring the called program and will substitute all the parameters by their respective values, and then it will execute the program.There is no limit for the number of parameters to be passed to the called program. </source>
        <translation>The parameters being passed to the called program are composed of a Name and a Value. The parameter Name is an identifier (an alphanumeric string of any size starting with a letter, no intervening blanks). The parameter Name has to exist in the called program, exactly as it is spelled in the EXECUTE command, written as ${NAME}, for Vortab to recognize them as parameters. For example, the AREA parameter in the EXECUTE command has to have a ${AREA} counterpart in the program being called. The parameter Value can be anything, generally a number or a text. At execution time, Vortab will load the called program and will substitute all the parameters by their respective values, and then it will execute the program. There is no limit to the number of parameters to be passed to the called program. </translation>
    </message>
</context>
<context>
    <name>ExecuteCommandText</name>
    <message>
        <source>There is a syntaxis error in the command. Please verify the execute command structur</source>
        <translation>There is a syntax error in the command. Please check the structure of the EXECUTE command.</translation>
    </message>
    <message>
        <source>There is a syntaxis error in the param [%1]. Please verify the param structur.</source>
        <translation>There is a syntax error in the parameter [%1]. Please check the structure of the parameter.</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>The text [ %1 ] cannot be written in the command</translation>
    </message>
</context>
<context>
    <name>ExecuteProgramSPC</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Compiling...</source>
        <translation>Compiling...</translation>
    </message>
    <message>
        <source>Execution Canceled</source>
        <translation>Execution Canceled</translation>
    </message>
    <message>
        <source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source>
        <translation>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
</context>
<context>
    <name>ExistingFileButtonMenu</name>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Import V+TB Map Composition</source>
        <translation>Import V+TB Map Composition</translation>
    </message>
    <message>
        <source>Map Composition</source>
        <translation>Map Composition</translation>
    </message>
    <message>
        <source>Table Style</source>
        <translation>Table Style</translation>
    </message>
    <message>
        <source>Graph Style</source>
        <translation>Graph Style</translation>
    </message>
    <message>
        <source>Open table style</source>
        <translation>Open table style</translation>
    </message>
    <message>
        <source>Open graph style</source>
        <translation>Open graph style</translation>
    </message>
</context>
<context>
    <name>ExpressionTab</name>
    <message>
        <source>Build a filter expression</source>
        <translation>Build a filter expression</translation>
    </message>
    <message>
        <source>Delete the filter condition</source>
        <translation>Delete the filter condition</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>You can write an expression typing it directly in the field, or using the dictionary and the Command Editor to drag and drop variable names.Or you can call the Expression Builder to help you, by clicking in its button at the top of the expression.Or do a combination of both techniques, first writing some code and then calling the Builder, or the other way around, calling the Builder with a blank expression, and later finishing up the expression yourself.</source>
        <translation>You can write an expression typing it directly in the field, or using the dictionary and the Command Editor to drag and drop variable names. Or you can call the Expression Builder to help you, by clicking its button at the top of the expression. Or do a combination of both techniques, first writing some code and then calling the Builder, or the other way around, calling the Builder with a blank expression, and later finishing up the expression yourself.</translation>
    </message>
    <message>
        <source>The Expression Builder can help you in writing any expression.It will call the expression builder form, where you will be able to write an expression using mainly the mouse point and click. </source>
        <translation>The Expression Builder can help you in writing any expression. It will call the expression builder form, where you will be able to write an expression mainly by pointing and clicking with the mouse. </translation>
    </message>
</context>
<context>
    <name>FeatureTable</name>
    <message>
        <source>Total Records: </source>
        <translation>Total Records: </translation>
    </message>
    <message>
        <source>Fields: </source>
        <translation>Fields: </translation>
    </message>
</context>
<context>
    <name>FilePageActions</name>
    <message>
        <source>Open Program </source>
        <translation>Open Program </translation>
    </message>
    <message>
        <source>VorX Command Set (*.spc)</source>
        <translation>VorX Command Set (*.spc)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>VorX Selection Files (*.json)</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Locate Selection files</translation>
    </message>
    <message>
        <source>VorX Map Files (*.json)</source>
        <translation>VorX Map Files (*.json)</translation>
    </message>
    <message>
        <source>Table Styles</source>
        <translation>Table Styles</translation>
    </message>
    <message>
        <source>Graph Styles</source>
        <translation>Graph Styles</translation>
    </message>
</context>
<context>
    <name>FileToolBar</name>
    <message>
        <source>The selected file does not contain the typefile: %1</source>
        <translation>The selected file does not contain the file type: %1</translation>
    </message>
    <message>
        <source>The selected file %1 is not found.</source>
        <translation>The selected file %1 was not found.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Selections</source>
        <translation>Selections</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>Table Styles</source>
        <translation>Table Styles</translation>
    </message>
    <message>
        <source>Graph Styles</source>
        <translation>Graph Styles</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphics</translation>
    </message>
</context>
<context>
    <name>FilterTab</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Write the filter expression or use the button to build one</source>
        <translation>Write the filter expression or use the button to build one</translation>
    </message>
    <message>
        <source>Choose one of the available filters in the list</source>
        <translation>Choose one of the available filters in the list</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Build a filter expression</source>
        <translation>Build a filter expression</translation>
    </message>
    <message>
        <source>Delete the filter condition</source>
        <translation>Delete the filter condition</translation>
    </message>
    <message>
        <source>You can write a filter expression typing it directly in the field, using the dictionary and the command editor to drag and drop variable names.
Or you can call the Expression Builder to help you, by clicking in its button at the top of the expression.
You can also use one of the pre-defined filter expressions by choosing them from the combobox below. </source>
        <translation>You can write a filter expression typing it directly in the field, using the dictionary and the command editor to drag and drop variable names.
Or you can call the Expression Builder to help you, by clicking its button at the top of the expression.
You can also use one of the predefined filter expressions by choosing them from the combo box below. </translation>
    </message>
</context>
<context>
    <name>FiltersTab</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>filter</translation>
    </message>
    <message>
        <source>Label (free text) and expression of filters to be associated with the project</source>
        <translation>Label (free text) and expression of filters to be associated with the project</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Use Default Filter</source>
        <translation>Use Default Filter</translation>
    </message>
    <message>
        <source>Use the default Filter when calling a new program or the Easies</source>
        <translation>Use the default filter when calling a new program or an Easy Table</translation>
    </message>
    <message>
        <source>Default Filter</source>
        <translation>Default Filter</translation>
    </message>
    <message>
        <source>Filter to be used in a new program or in the Easies</source>
        <translation>Filter to be used in a new program or in an Easy Table</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find what:    </source>
        <translation>Find what:    </translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Find all</source>
        <translation>Find all</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Whole words</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Find and Replace</translation>
    </message>
    <message>
        <source>Empty Field</source>
        <translation>Empty Field</translation>
    </message>
    <message>
        <source>Please enter a query.</source>
        <translation>Please enter a query.</translation>
    </message>
</context>
<context>
    <name>FractionTab</name>
    <message>
        <source>Numerator</source>
        <translation>Numerator</translation>
    </message>
    <message>
        <source>Denominator</source>
        <translation>Denominator</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Average</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Project Identification</source>
        <translation>Project Identification</translation>
    </message>
    <message>
        <source>Project Location</source>
        <translation>Project Location</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionary</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Created:</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>Updated:</source>
        <translation>Updated:</translation>
    </message>
    <message>
        <source>Project name, no intervening blanks or special characters</source>
        <translation>Project name, no intervening blanks or special characters</translation>
    </message>
    <message>
        <source>Author&apos;s name, free text</source>
        <translation>Author&apos;s name, free text</translation>
    </message>
    <message>
        <source>Date when the project was created</source>
        <translation>Date when the project was created</translation>
    </message>
    <message>
        <source>Project label, free text</source>
        <translation>Project label, free text</translation>
    </message>
    <message>
        <source>The last date when the project was updated</source>
        <translation>The last date when the project was updated</translation>
    </message>
    <message>
        <source>Working Directory:</source>
        <translation>Working Directory:</translation>
    </message>
    <message>
        <source>Directory where the temporary files used by the system will be stored, type it or use the locate button at the right</source>
        <translation>Directory where the temporary files used by the system will be stored, type it or use the locate button at the right</translation>
    </message>
    <message>
        <source>Results Directory:</source>
        <translation>Results Directory:</translation>
    </message>
    <message>
        <source>Default directory for all the system outputs, type it or use the locate button at the right</source>
        <translation>Default directory for all the system outputs, type it or use the locate button at the right</translation>
    </message>
    <message>
        <source>Locate the Project Working Directory</source>
        <translation>Locate the Project Working Directory</translation>
    </message>
    <message>
        <source>Locate the Project Result Directory</source>
        <translation>Locate the Project Result Directory</translation>
    </message>
    <message>
        <source>Dictionary Location:</source>
        <translation>Dictionary Location:</translation>
    </message>
    <message>
        <source>VorX dictionary fullname attached to the project, type it or use the locate button at the right</source>
        <translation>Full name of the VorX dictionary attached to the project, type it or use the locate button at the right</translation>
    </message>
    <message>
        <source>Locate the Project Dictionary Directory</source>
        <translation>Locate the Project Dictionary Directory</translation>
    </message>
    <message>
        <source>Dictionary Label:</source>
        <translation>Dictionary Label:</translation>
    </message>
    <message>
        <source>Label of the VorX Dictionary attached to the project, free text</source>
        <translation>Label of the VorX Dictionary attached to the project, free text</translation>
    </message>
    <message>
        <source>Get Working Directory</source>
        <translation>Get Working Directory</translation>
    </message>
    <message>
        <source>Select Dictionary</source>
        <translation>Select Dictionary</translation>
    </message>
    <message>
        <source>Working directory does not exist</source>
        <translation>Working directory does not exist</translation>
    </message>
    <message>
        <source>Results directory does not exist</source>
        <translation>Results directory does not exist</translation>
    </message>
    <message>
        <source>Dictionary file does not exist</source>
        <translation>Dictionary file does not exist</translation>
    </message>
    <message>
        <source>Project name cannot be empty</source>
        <translation>Project name cannot be empty</translation>
    </message>
    <message>
        <source>Dictionary filename must be informed</source>
        <translation>The dictionary file name must be given</translation>
    </message>
    <message>
        <source>Dictionary file is an empty file</source>
        <translation>Dictionary file is an empty file</translation>
    </message>
    <message>
        <source>Working directory cannot be empty for standard project</source>
        <translation>Working directory cannot be empty for a standard project</translation>
    </message>
</context>
<context>
    <name>GotoDialog</name>
    <message>
        <source>Line: </source>
        <translation>Line: </translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Go To</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Must enter a line number.</source>
        <translation>Enter a line number.</translation>
    </message>
</context>
<context>
    <name>GraphStyleTab</name>
    <message>
        <source>graph style file</source>
        <translation>graph style file</translation>
    </message>
    <message>
        <source>Use Default Graph Style</source>
        <translation>Use Default Graph Style</translation>
    </message>
    <message>
        <source>Use the graph style default when producing a graph</source>
        <translation>Use the default graph style when producing a graph</translation>
    </message>
    <message>
        <source>Graph Style Default</source>
        <translation>Default Graph Style</translation>
    </message>
    <message>
        <source>Graph Style Files</source>
        <translation>Graph Style Files</translation>
    </message>
</context>
<context>
    <name>GraphStylesButtonMenu</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>New graph style</source>
        <translation>New graph style</translation>
    </message>
    <message>
        <source>Open graph style</source>
        <translation>Open graph style</translation>
    </message>
</context>
<context>
    <name>GraphicBuilder</name>
    <message>
        <source> of </source>
        <translation> of </translation>
    </message>
    <message>
        <source> by </source>
        <translation> by </translation>
    </message>
    <message>
        <source># Cases</source>
        <translation># Cases</translation>
    </message>
</context>
<context>
    <name>GraphicOptions</name>
    <message>
        <source>Choose a theme:</source>
        <translation>Choose a theme:</translation>
    </message>
    <message>
        <source>Save Graphic</source>
        <translation>Save Graphic</translation>
    </message>
    <message>
        <source>Print Graphic</source>
        <translation>Print Graphic</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Images (*.png)</source>
        <translation>Images (*.png)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Blue Cerulean</source>
        <translation>Blue Cerulean</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Brown Sand</source>
        <translation>Brown Sand</translation>
    </message>
    <message>
        <source>Blue NCS</source>
        <translation>Blue NCS</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>High Contrast</translation>
    </message>
    <message>
        <source>Blue Icy</source>
        <translation>Blue Icy</translation>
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
        <translation>Nothing to draw: no numeric values to chart</translation>
    </message>
</context>
<context>
    <name>GraphsPage</name>
    <message>
        <source>Show Automatic</source>
        <translation>Show Automatic</translation>
    </message>
    <message>
        <source>Dimensions and Styles</source>
        <translation>Dimensions and Styles</translation>
    </message>
    <message>
        <source>Show the graphs automatically as the table is</source>
        <translation>Show the graphs automatically with the table</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Graphs in two dimension style</source>
        <translation>Graphs in two-dimensional style</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Graphs in three dimension style</source>
        <translation>Graphs in three-dimensional style</translation>
    </message>
    <message>
        <source>Pointer Style</source>
        <translation>Pointer Style</translation>
    </message>
    <message>
        <source>Pointer style default for lines</source>
        <translation>Default pointer style for lines</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Down Triangle</source>
        <translation>Down Triangle</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Diagonal Cross</source>
        <translation>Diagonal Cross</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Bar Style</source>
        <translation>Bar Style</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramid</translation>
    </message>
    <message>
        <source>Inverted Pyramid</source>
        <translation>Inverted Pyramid</translation>
    </message>
    <message>
        <source>Cilinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>MultiBar Style</source>
        <translation>Multi-bar Style</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Behind</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Stacked</translation>
    </message>
    <message>
        <source>Stacked 100</source>
        <translation>Stacked 100</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>Color Settings</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Unique Colors</source>
        <translation>Unique Colors</translation>
    </message>
    <message>
        <source>Color Ramp</source>
        <translation>Color Ramp</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Single Line</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Outer Background</source>
        <translation>Outer Background</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Graph Settings</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Default Graph Types</source>
        <translation>Default Graph Types</translation>
    </message>
    <message>
        <source>Graph default type</source>
        <translation>Default graph type</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Horizontal Bar</source>
        <translation>Horizontal Bar</translation>
    </message>
    <message>
        <source>Multi Bar</source>
        <translation>Multi Bar</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Age Pyramid</source>
        <translation>Age Pyramid</translation>
    </message>
    <message>
        <source>Percentage size to separate the greatest element of a Pie chart </source>
        <translation>Percentage by which the greatest slice of a pie chart is pulled out </translation>
    </message>
    <message>
        <source>Used to emphasize the biggest slice of the pie chart</source>
        <translation>Used to emphasize the biggest slice of the pie chart</translation>
    </message>
    <message>
        <source>Maximum number of points to select unique colors by default</source>
        <translation>Maximum number of points to select unique colors by default</translation>
    </message>
    <message>
        <source>By default, a graph will be colored using a ramp if the number of points exceeds this limit</source>
        <translation>By default, a graph will be colored using a ramp if the number of points exceeds this limit</translation>
    </message>
    <message>
        <source>Maximum number of points not to use the angles for the axis labels</source>
        <translation>Maximum number of points before the axis labels are written at an angle</translation>
    </message>
    <message>
        <source>Numbers of points that define the usage of the axis writing using angles</source>
        <translation>Number of points above which the axis labels are written at an angle</translation>
    </message>
    <message>
        <source>Width percentage separating bars </source>
        <translation>Width percentage separating the bars </translation>
    </message>
    <message>
        <source>Used to separate the bars</source>
        <translation>Used to separate the bars</translation>
    </message>
</context>
<context>
    <name>HelpToolBar</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>VorXProcess version: %1</source>
        <translation>VorXProcess version: %1</translation>
    </message>
</context>
<context>
    <name>IndicatorTab</name>
    <message>
        <source>Numerator</source>
        <translation>Numerator</translation>
    </message>
    <message>
        <source>Denominator</source>
        <translation>Denominator</translation>
    </message>
    <message>
        <source>Filter to select cases for the numerator</source>
        <translation>Filter to select cases for the numerator</translation>
    </message>
    <message>
        <source>Filter to select cases for the denominator</source>
        <translation>Filter to select cases for the denominator</translation>
    </message>
    <message>
        <source>Expression in the [ %1 ] has to be informed.</source>
        <translation>The expression in the [ %1 ] must be given.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Build a filter expression</source>
        <translation>Build a filter expression</translation>
    </message>
    <message>
        <source>Delete the filter condition</source>
        <translation>Delete the filter condition</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Invalid variable name [ %1 ]</translation>
    </message>
    <message>
        <source>It is expected a variable from entities under [ %1 ]</source>
        <translation>A variable from the entities under [ %1 ] is expected</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>Variables of type STRING cannot be used</translation>
    </message>
    <message>
        <source>To define a new variable as an INDICATOR indicator you need to build the expression that will be used as a filter for the %1.You can write an expression typing it directly in the field, or using the dictionary and the Command Editor to drag and drop variable names.Or you can call the Expression Builder to help you, by clicking in its button at the top of the expression.Or do a combination of both techniques, first writing some code and then calling the Builder, or the other way around, calling the Builder with a blank expression, and later finishing up the expression.</source>
        <translation>To define a new variable as an INDICATOR you need to build the expression that will be used as a filter for the %1.You can write an expression typing it directly in the field, or using the dictionary and the Command Editor to drag and drop variable names. Or you can call the Expression Builder to help you, by clicking its button at the top of the expression. Or do a combination of both techniques, first writing some code and then calling the Builder, or the other way around, calling the Builder with a blank expression, and later finishing up the expression.</translation>
    </message>
    <message>
        <source>numerator</source>
        <translation>numerator</translation>
    </message>
    <message>
        <source>denominator</source>
        <translation>denominator</translation>
    </message>
    <message>
        <source>The Expression Builder can help you in writing any expression.It will call the expression builder form, where you will be able to write an expression using mainly the mouse point and click.</source>
        <translation>The Expression Builder can help you in writing any expression. It will call the expression builder form, where you will be able to write an expression mainly by pointing and clicking with the mouse.</translation>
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
        <translation>Entity Properties</translation>
    </message>
    <message>
        <source>Code Variable: </source>
        <translation>Code Variable: </translation>
    </message>
    <message>
        <source>Entity cannot be selected</source>
        <translation>Entity cannot be selected</translation>
    </message>
    <message>
        <source>Label Variable: </source>
        <translation>Label Variable: </translation>
    </message>
    <message>
        <source>Entity has not Label Variable</source>
        <translation>The entity has no label variable</translation>
    </message>
    <message>
        <source>Automatic weight variable [</source>
        <translation>Automatic weight variable [</translation>
    </message>
    <message>
        <source>No automatic weight</source>
        <translation>No automatic weight</translation>
    </message>
    <message>
        <source>Virtual Entity - Mother is </source>
        <translation>Virtual Entity - Mother is </translation>
    </message>
    <message>
        <source>Number of Elements: </source>
        <translation>Number of Elements: </translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>NotApp</source>
        <translation>Not Applicable</translation>
    </message>
    <message>
        <source>Variable Properties</source>
        <translation>Variable Properties</translation>
    </message>
    <message>
        <source>Variable Categories</source>
        <translation>Variable Categories</translation>
    </message>
    <message>
        <source>Selected Entity</source>
        <translation>Selected Entity</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Number of Elements</translation>
    </message>
    <message>
        <source>Expand Information</source>
        <translation>Expand Information</translation>
    </message>
    <message>
        <source>Properties Documentation</source>
        <translation>Properties Documentation</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
</context>
<context>
    <name>LayerCollection</name>
    <message>
        <source>    Records Hit: %1    Records Total: %2    Percentage Hit: %3%    Fields: %4</source>
        <translation>    Records Hit: %1    Records Total: %2    Percentage Hit: %3%    Fields: %4</translation>
    </message>
</context>
<context>
    <name>LayerMapContextMenu</name>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Add Layer</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Remove Layer</translation>
    </message>
    <message>
        <source>Extend map to full</source>
        <translation>Extend map to full extent</translation>
    </message>
    <message>
        <source>Open Attribute Table</source>
        <translation>Open Attribute Table</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Export Image</translation>
    </message>
    <message>
        <source>Unselection</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>Vortab Config</source>
        <translation>Vortab Configuration</translation>
    </message>
    <message>
        <source>Vortab Analysis</source>
        <translation>Vortab Analysis</translation>
    </message>
    <message>
        <source>Layer Properties</source>
        <translation>Layer Properties</translation>
    </message>
    <message>
        <source>Export to MapServer Definition</source>
        <translation>Export to MapServer Definition</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Map Properties</translation>
    </message>
</context>
<context>
    <name>ListViewContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Quick View</translation>
    </message>
    <message>
        <source>Move variable Up in the list</source>
        <translation>Move variable up in the list</translation>
    </message>
    <message>
        <source>Move variable Down in the list</source>
        <translation>Move variable down in the list</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Delete Variable</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> Home </source>
        <translation> Home </translation>
    </message>
    <message>
        <source> Project </source>
        <translation> Project </translation>
    </message>
    <message>
        <source>  Dictionary  </source>
        <translation>  Dictionary  </translation>
    </message>
    <message>
        <source> File </source>
        <translation> File </translation>
    </message>
    <message>
        <source>   Basic Statistics   </source>
        <translation>   Basic Statistics   </translation>
    </message>
    <message>
        <source>   Easy Indicators   </source>
        <translation>   Easy Indicators   </translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source> Window </source>
        <translation> Window </translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Help </translation>
    </message>
    <message>
        <source>The project file does not exists in the selected path</source>
        <translation>The project file does not exist in the selected path</translation>
    </message>
    <message>
        <source>The prjx project extension is supported in read-only mode, if you want to make changes you must save the project in the new JSON format.</source>
        <translation>Projects with the .prjx extension are supported in read-only mode; to make changes, save the project in the new JSON format.</translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Error %s sending event</translation>
    </message>
    <message>
        <source>Save Dictionary</source>
        <translation>Save Dictionary</translation>
    </message>
    <message>
        <source>Do you want to save the changes in the dictionary?</source>
        <translation>Do you want to save the changes in the dictionary?</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Switch between tabs and windows</source>
        <translation>Switch between tabs and windows</translation>
    </message>
    <message>
        <source>The project file %1 was refused: %2.</source>
        <translation>The project file %1 was refused: %2.</translation>
    </message>
    <message>
        <source>The file is not valid</source>
        <translation>The file is not valid</translation>
    </message>
</context>
<context>
    <name>MapLayerProperties</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Shape name:</source>
        <translation>Shape name:</translation>
    </message>
    <message>
        <source>Projection:</source>
        <translation>Projection:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Layer Extent</source>
        <translation>Layer Extent</translation>
    </message>
    <message>
        <source>xMin:</source>
        <translation>X min:</translation>
    </message>
    <message>
        <source>xMax:</source>
        <translation>X max:</translation>
    </message>
    <message>
        <source>yMin:</source>
        <translation>Y min:</translation>
    </message>
    <message>
        <source>yMax:</source>
        <translation>Y max:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Label features using</source>
        <translation>Label features using</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Properties of the layer</source>
        <translation>Properties of the layer</translation>
    </message>
    <message>
        <source>Under construction</source>
        <translation>Under construction</translation>
    </message>
    <message>
        <source>Feature under construction</source>
        <translation>Feature under construction</translation>
    </message>
</context>
<context>
    <name>MappingData</name>
    <message>
        <source>No data</source>
        <translation>No data</translation>
    </message>
</context>
<context>
    <name>MapsTab</name>
    <message>
        <source>map</source>
        <translation>map</translation>
    </message>
    <message>
        <source>Map Directories</source>
        <translation>Map Directories</translation>
    </message>
</context>
<context>
    <name>MaximumTab</name>
    <message>
        <source>Expression to Calculate the Maximum</source>
        <translation>Expression to Calculate the Maximum</translation>
    </message>
</context>
<context>
    <name>MedianTab</name>
    <message>
        <source>Expression to Calculate the Median</source>
        <translation>Expression to Calculate the Median</translation>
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
        <translation>Words: </translation>
    </message>
    <message>
        <source>Chars: </source>
        <translation>Chars: </translation>
    </message>
    <message>
        <source>Line: </source>
        <translation>Line: </translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Column: </translation>
    </message>
</context>
<context>
    <name>MinimumTab</name>
    <message>
        <source>Expression to Calculate the Minimum</source>
        <translation>Expression to Calculate the Minimum</translation>
    </message>
</context>
<context>
    <name>MultiSelectComboBox</name>
    <message>
        <source>Search..</source>
        <translation>Search...</translation>
    </message>
</context>
<context>
    <name>NewFileButtonMenu</name>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Map Composition</source>
        <translation>Map Composition</translation>
    </message>
    <message>
        <source>Table Style</source>
        <translation>Table Style</translation>
    </message>
    <message>
        <source>Graph Style</source>
        <translation>Graph Style</translation>
    </message>
    <message>
        <source>New table style</source>
        <translation>New table style</translation>
    </message>
    <message>
        <source>New graph style</source>
        <translation>New graph style</translation>
    </message>
</context>
<context>
    <name>NewProjectButtonMenu</name>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Wizard</translation>
    </message>
</context>
<context>
    <name>NumberTab</name>
    <message>
        <source>Entity Starting Number</source>
        <translation>Entity Starting Number</translation>
    </message>
    <message>
        <source>This is the entity that will be the basis of the numbering. For each element of this entity the numbering will be restarted at one.For every element of the defined entity the number will be increased by one, and the result will be stored in the defined variable.This entity has to be at a higher level of the defined variable. For example, if you want to number persons in a county, PERSON is the entity of the defined variable and COUNTY is the base entity.</source>
        <translation>This is the entity that will be the basis of the numbering. For each element of this entity the numbering will be restarted at one. For every element of the defined entity the number will be increased by one, and the result will be stored in the defined variable. This entity has to be at a higher level than the entity of the defined variable. For example, if you want to number persons in a county, PERSON is the entity of the defined variable and COUNTY is the base entity.</translation>
    </message>
</context>
<context>
    <name>NumeratorTab</name>
    <message>
        <source>Variable to be recoded for the NUMERATOR part of the FRACTION</source>
        <translation>Variable to be recoded for the NUMERATOR part of the FRACTION</translation>
    </message>
    <message>
        <source>numerator</source>
        <translation>numerator</translation>
    </message>
</context>
<context>
    <name>PresentationTab</name>
    <message>
        <source>Table Title</source>
        <translation>Table Title</translation>
    </message>
    <message>
        <source>Optional title to be shown in the output</source>
        <translation>Optional title to be shown in the output</translation>
    </message>
    <message>
        <source>Clear table title</source>
        <translation>Clear table title</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>You can choose the number of decimals to be presented in the table.</source>
        <translation>You can choose the number of decimals to be presented in the table.</translation>
    </message>
    <message>
        <source>If left blank, the system will use the default established in the Rundef command, or in Preferences (in this order).</source>
        <translation>If left blank, the system will use the default established in the RUNDEF command, or in Preferences (in this order).</translation>
    </message>
</context>
<context>
    <name>ProcessExecuter</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Compiling...</source>
        <translation>Compiling...</translation>
    </message>
    <message>
        <source>Execution Canceled</source>
        <translation>Execution Canceled</translation>
    </message>
    <message>
        <source>Compilation by block successful, no errors or warnings found</source>
        <translation>Compilation by block successful, no errors or warnings found</translation>
    </message>
    <message>
        <source>Compilation successful, no errors or warnings found</source>
        <translation>Compilation successful, no errors or warnings found</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Program code is empty</source>
        <translation>Program code is empty</translation>
    </message>
    <message>
        <source>The executing program is empty</source>
        <translation>The executing program is empty</translation>
    </message>
</context>
<context>
    <name>ProcessGraphics</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Main Window</source>
        <translation>Main Window</translation>
    </message>
</context>
<context>
    <name>ProcessPage</name>
    <message>
        <source>Decimals:</source>
        <translation>Decimals:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Use automatic weight</source>
        <translation>Use automatic weight</translation>
    </message>
    <message>
        <source>To enable the use of internal weight connected with the entity</source>
        <translation>Enables the use of the internal weight attached to the entity</translation>
    </message>
    <message>
        <source>Define indicators in percentage (* 100)</source>
        <translation>Define indicators in percentage (* 100)</translation>
    </message>
    <message>
        <source>Show the indicator as a percentage</source>
        <translation>Show the indicator as a percentage</translation>
    </message>
    <message>
        <source>Number of default decimals for all the decimals results</source>
        <translation>Default number of decimals for all decimal results</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Safety</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>No messages</translation>
    </message>
    <message>
        <source>Only error messages</source>
        <translation>Only error messages</translation>
    </message>
    <message>
        <source>All messages</source>
        <translation>All messages</translation>
    </message>
    <message>
        <source>Maximum messages</source>
        <translation>Maximum messages</translation>
    </message>
    <message>
        <source>Maximum warning and error messages to be shown</source>
        <translation>Maximum warning and error messages to be shown</translation>
    </message>
</context>
<context>
    <name>ProcessProgramSPC</name>
    <message>
        <source>Execution Canceled</source>
        <translation>Execution Canceled</translation>
    </message>
    <message>
        <source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source>
        <translation>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source> [Unsaved]</source>
        <translation> [Unsaved]</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Cannot open file %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation>Cannot save file: </translation>
    </message>
    <message>
        <source>Clear error list</source>
        <translation>Clear error list</translation>
    </message>
    <message>
        <source>Compilando...</source>
        <translation>Compiling...</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compile</translation>
    </message>
    <message>
        <source>Copy error list</source>
        <translation>Copy error list</translation>
    </message>
    <message>
        <source>DEPRECATED</source>
        <translation>DEPRECATED</translation>
    </message>
    <message>
        <source>Do you want to save the changes to </source>
        <translation>Do you want to save the changes to </translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation>Document saved</translation>
    </message>
    <message>
        <source>Error de formato</source>
        <translation>Format error</translation>
    </message>
    <message>
        <source>&lt;b&gt;Aparentemente el formato del texto del error recibido desde el VorEngine no coincide con el formato definido inicialmente, por lo que no es posible navegar a la línea del código donde se produce el error&lt;/b&gt; </source>
        <translation>&lt;b&gt;The text of the error received from the VorEngine does not seem to have the expected format, so it is not possible to go to the line of the code where the error occurs&lt;/b&gt; </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>SUGGESTION</source>
        <translation>SUGGESTION</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>USE</source>
        <translation>USE</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>Untitled document</source>
        <translation>Untitled document</translation>
    </message>
    <message>
        <source>Vorx Command Set (*.spc)</source>
        <translation>VorX Command Set (*.spc)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>Open Program </source>
        <translation>Open Program </translation>
    </message>
    <message>
        <source>VorX Command Set (*.spc)</source>
        <translation>VorX Command Set (*.spc)</translation>
    </message>
    <message>
        <source>Auto Indent</source>
        <translation>Auto Indent</translation>
    </message>
    <message>
        <source>Compile the program</source>
        <translation>Compile the program</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Document printer</source>
        <translation>Document printer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Go To...</source>
        <translation>Go To...</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Go to line</translation>
    </message>
    <message>
        <source>GoTo</source>
        <translation>Go To</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Replace...</translation>
    </message>
    <message>
        <source>Run Program</source>
        <translation>Run Program</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Show the available commands syntax</source>
        <translation>Show the syntax of the available commands</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>SyntaxClue</source>
        <translation>Syntax Clue</translation>
    </message>
    <message>
        <source>Time/Date</source>
        <translation>Time/Date</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Tool Bar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Word Wrap</translation>
    </message>
    <message>
        <source>The typed code is incomplete to show a %1 assistant window</source>
        <translation>The typed code is not complete enough to show a %1 assistant window</translation>
    </message>
</context>
<context>
    <name>ProcessTable</name>
    <message>
        <source>ERROR: Especified path doesn&apos;t exist</source>
        <translation>ERROR: The specified path does not exist</translation>
    </message>
    <message>
        <source>This window does not write files of this format: </source>
        <translation>This window does not write files of this format: </translation>
    </message>
    <message>
        <source>This format cannot be appended to; the file was left as it was: </source>
        <translation>This format cannot be appended to; the file was left as it was: </translation>
    </message>
    <message>
        <source>ERROR: %1 could not be written: %2</source>
        <translation>ERROR: %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Table result was exported directly on: </source>
        <translation>The table result was exported directly to: </translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>CSV (Label as header)</source>
        <translation>CSV (Label as header)</translation>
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
        <translation>Order</translation>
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
        <translation>CSV (Name as header)</translation>
    </message>
    <message>
        <source>List</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Tool Bar</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Tally</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Universal Filter</source>
        <translation>Universal Filter</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Sorted (</source>
        <translation>Sorted (</translation>
    </message>
    <message>
        <source>) by</source>
        <translation>) by</translation>
    </message>
    <message>
        <source>   of </source>
        <translation>   of </translation>
    </message>
    <message>
        <source>   by </source>
        <translation>   by </translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Select a table</source>
        <translation>Select a table</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>Export completed</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>Exportación finalizada</source>
        <translation>Export finished</translation>
    </message>
    <message>
        <source>Seleccione al menos una tabla para exportar</source>
        <translation>Select at least one table to export</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <source>Creating Table</source>
        <translation>Creating Table</translation>
    </message>
    <message>
        <source>Dicctionary Selection</source>
        <translation>Dictionary Selection</translation>
    </message>
    <message>
        <source>Execution Canceled</source>
        <translation>Execution Canceled</translation>
    </message>
    <message>
        <source>Execution Failed</source>
        <translation>Execution Failed</translation>
    </message>
    <message>
        <source>Execution Finished</source>
        <translation>Execution Finished</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Table Created</source>
        <translation>Table Created</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source>
        <translation>&lt;b&gt;Select at least one dictionary&lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ProgramsTab</name>
    <message>
        <source>program</source>
        <translation>program</translation>
    </message>
    <message>
        <source>Program Directories</source>
        <translation>Program Directories</translation>
    </message>
</context>
<context>
    <name>ProjectCreationWizard</name>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Wizard</translation>
    </message>
    <message>
        <source>Cancel the changes and return to the main window</source>
        <translation>Cancel the changes and return to the main window</translation>
    </message>
    <message>
        <source>Go to the next panel</source>
        <translation>Go to the next panel</translation>
    </message>
    <message>
        <source>Return to the previous panel</source>
        <translation>Return to the previous panel</translation>
    </message>
    <message>
        <source>Enable (or disable) the wizard navigation</source>
        <translation>Enable (or disable) the wizard navigation</translation>
    </message>
    <message>
        <source>New Custom Project</source>
        <translation>New Custom Project</translation>
    </message>
    <message>
        <source>The %1 %2 is not complete yet. Are you sure you want to quit?</source>
        <translation>The %1 %2 is not complete yet. Are you sure you want to quit?</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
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
        <translation>Programs</translation>
    </message>
    <message>
        <source>Selections</source>
        <translation>Selections</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>Table Styles</source>
        <translation>Table Styles</translation>
    </message>
    <message>
        <source>Graph Styles</source>
        <translation>Graph Styles</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
</context>
<context>
    <name>ProjectToolBar</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>ProjectWizardTabs</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Wizard</translation>
    </message>
    <message>
        <source>Enable (or Disable) the wizard navigation</source>
        <translation>Enable (or disable) the wizard navigation</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Save the project contents into a new Project file</source>
        <translation>Save the project contents into a new Project file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancel the changes and return to the main window</source>
        <translation>Cancel the changes and return to the main window</translation>
    </message>
    <message>
        <source>New Standard Project</source>
        <translation>New Standard Project</translation>
    </message>
    <message>
        <source>New Custom Project</source>
        <translation>New Custom Project</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Project has been modified. Save modifications?</source>
        <translation>Project has been modified. Save modifications?</translation>
    </message>
</context>
<context>
    <name>PyramidGraphicBuilder</name>
    <message>
        <source># Cases</source>
        <translation># Cases</translation>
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
        <translation>Label</translation>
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
        <translation>Graphics</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Horizontal Bar</source>
        <translation>Horizontal Bar</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramid</translation>
    </message>
    <message>
        <source>Stacked Bar</source>
        <translation>Stacked Bar</translation>
    </message>
</context>
<context>
    <name>QCodeEditor</name>
    <message>
        <source>Untitled document</source>
        <translation>Untitled document</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Gini Coefficient</source>
        <translation>Gini Coefficient</translation>
    </message>
    <message>
        <source>AreaList</source>
        <translation>Area List</translation>
    </message>
    <message>
        <source>Tablelist</source>
        <translation>Table List</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Quick View</translation>
    </message>
</context>
<context>
    <name>RangeTab</name>
    <message>
        <source>Invalid MIN value in the ranges</source>
        <translation>Invalid MIN value in the ranges</translation>
    </message>
    <message>
        <source>Invalid MAX value in the ranges</source>
        <translation>Invalid MAX value in the ranges</translation>
    </message>
    <message>
        <source>Numeric variables need a range to define the scope of its values.It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each line in the grid is a range element. You can add, remove or clear the entire range grid.</source>
        <translation>Numeric variables need a range to define the scope of their values. It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need). Each line in the grid is a range element. You can add, remove or clear the entire range grid.</translation>
    </message>
</context>
<context>
    <name>RatioTab</name>
    <message>
        <source>Origen</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Add a new range to the list</source>
        <translation>Add a new range to the list</translation>
    </message>
    <message>
        <source>Remove the selected range from the list</source>
        <translation>Remove the selected range from the list</translation>
    </message>
    <message>
        <source>Clear all ranges in the list</source>
        <translation>Clear all ranges in the list</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ] in the </source>
        <translation>Invalid variable name [ %1 ] in the </translation>
    </message>
    <message>
        <source>Invalid entity [ %1 ] in the </source>
        <translation>Invalid entity [ %1 ] in the </translation>
    </message>
    <message>
        <source>expression</source>
        <translation>expression</translation>
    </message>
    <message>
        <source>No especifiaction was informed in the indicator range [%1]</source>
        <translation>No specification was given in the indicator range [%1]</translation>
    </message>
    <message>
        <source>Conversion error in indicator range [%1] [%2] %3</source>
        <translation>Conversion error in indicator range [%1] [%2] %3</translation>
    </message>
    <message>
        <source>Invalid MIN value in the RATIO ranges</source>
        <translation>Invalid MIN value in the RATIO ranges</translation>
    </message>
    <message>
        <source>Invalid MAX value in the RATIO ranges</source>
        <translation>Invalid MAX value in the RATIO ranges</translation>
    </message>
    <message>
        <source>To define a new variable as a FRACTION indicator you need to inform the source variable name to filter its categories for the %1.You can type the variable name directly in this field, or drag and drop the variable name from the dictionary.If the source variable is a previously defined variable in the program, you can drag and drop its name from the program, or copy (Ctrl-C) and paste (Ctrl-V) it.</source>
        <translation>To define a new variable as a FRACTION indicator you need to give the name of the source variable to filter its categories for the %1.You can type the variable name directly in this field, or drag and drop the variable name from the dictionary. If the source variable is a previously defined variable in the program, you can drag and drop its name from the program, or copy (Ctrl-C) and paste (Ctrl-V) it.</translation>
    </message>
    <message>
        <source>The FRACTION indicator needs a range to define the scope of the elements to be counted in the %1.It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each line in the grid is a range element. You can add, remove or clear the entire range grid.Range values can be inclusive (using the parenthesis () as separators) or exclusive (using the brackets [] as separators).These separators can be set directly in the appropriate begin and end grid columns, or you can use the Combobox to define them.</source>
        <translation>The FRACTION indicator needs a range to define the scope of the elements to be counted in the %1.It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need). Each line in the grid is a range element. You can add, remove or clear the entire range grid. Range values can be inclusive (using the parentheses () as separators) or exclusive (using the brackets [] as separators). These separators can be set directly in the appropriate begin and end grid columns, or you can use the combo box to define them.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Variable to be recoded for the RATIO</source>
        <translation>Variable to be recoded for the RATIO</translation>
    </message>
    <message>
        <source>Write the lowest limit in the range </source>
        <translation>Write the lowest limit of the range </translation>
    </message>
    <message>
        <source>Write the highest limit in the range</source>
        <translation>Write the highest limit of the range</translation>
    </message>
    <message>
        <source>Minimum and Maximum range values</source>
        <translation>Minimum and Maximum range values</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Invalid variable name [ %1 ]</translation>
    </message>
    <message>
        <source>It is expected a variable from entities under [ %1 ]</source>
        <translation>A variable from the entities under [ %1 ] is expected</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>The variable was not found</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>Variables of type STRING cannot be used</translation>
    </message>
    <message>
        <source>To define a new variable as a RATIO indicator you need to inform the source variable name to filter its categories.You can type the variable name directly in this field, or drag and drop the variable name from the dictionary.If the source variable is a previously defined variable in the program, you can drag and drop its name from the program, or copy (Ctrl-C) and paste (Ctrl-V) it.</source>
        <translation>To define a new variable as a RATIO indicator you need to give the name of the source variable to filter its categories. You can type the variable name directly in this field, or drag and drop the variable name from the dictionary. If the source variable is a previously defined variable in the program, you can drag and drop its name from the program, or copy (Ctrl-C) and paste (Ctrl-V) it.</translation>
    </message>
    <message>
        <source>The RATIO indicator needs a range to define the scope of the elements to be counted in the numerator.It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each line in the grid is a range element. You can add, remove or clear the entire range grid.Range values can be inclusive (using the parenthesis () as separators) or exclusive (using the brackets [] as separators).These separators can be set directly in the appropriate begin and end grid columns, or you can use the Combobox to define them.</source>
        <translation>The RATIO indicator needs a range to define the scope of the elements to be counted in the numerator. It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need). Each line in the grid is a range element. You can add, remove or clear the entire range grid. Range values can be inclusive (using the parentheses () as separators) or exclusive (using the brackets [] as separators). These separators can be set directly in the appropriate begin and end grid columns, or you can use the combo box to define them.</translation>
    </message>
    <message>
        <source>The LOWEST and HIGHEST buttons can be used to establish the minimum and maximum values for a range.If clicked, they will assign the lowest or highest value to the range where the cursor is.LOWEST is for the starting range value and HIGHEST is for the ending range value.The actual minimum and maximum values will depend if the variable is INTEGER or REAL. </source>
        <translation>The LOWEST and HIGHEST buttons can be used to establish the minimum and maximum values for a range. If clicked, they will assign the lowest or highest value to the range where the cursor is. LOWEST is for the starting range value and HIGHEST is for the ending range value. The actual minimum and maximum values will depend on whether the variable is INTEGER or REAL. </translation>
    </message>
</context>
<context>
    <name>RecentFileMenu</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>RecodeTab</name>
    <message>
        <source>Origen</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Variable to be recoded </source>
        <translation>Variable to be recoded </translation>
    </message>
    <message>
        <source>Set ELSE value</source>
        <translation>Set ELSE value</translation>
    </message>
    <message>
        <source>Code for the ELSE clause</source>
        <translation>Code for the ELSE clause</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>No complete recode intervals were specified</source>
        <translation>No complete recode intervals were specified</translation>
    </message>
    <message>
        <source>Defined variable by a VORCODE statement should be of type INTEGER or BOOL</source>
        <translation>A variable defined by a RECODE statement should be of type INTEGER or BOOL</translation>
    </message>
    <message>
        <source>Invalid From value in the RECODE ranges</source>
        <translation>Invalid From value in the RECODE ranges</translation>
    </message>
    <message>
        <source>Invalid To value in the RECODE ranges</source>
        <translation>Invalid To value in the RECODE ranges</translation>
    </message>
    <message>
        <source>Invalid Code clause in the RECODE ranges</source>
        <translation>Invalid Code clause in the RECODE ranges</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Remove the selected element from the list</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Clear all elements in the list</translation>
    </message>
    <message>
        <source>Insert LOWEST code in the list element</source>
        <translation>Insert LOWEST code in the list element</translation>
    </message>
    <message>
        <source>Insert HIGHEST code in the list element</source>
        <translation>Insert HIGHEST code in the list element</translation>
    </message>
    <message>
        <source>ELSE</source>
        <translation>ELSE</translation>
    </message>
    <message>
        <source>Range values writting in the format min_val, max_val and to_val or a list of values to be recoded to to_val</source>
        <translation>Range values written in the format min_val, max_val and to_val, or a list of values to be recoded to to_val</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Invalid variable name [ %1 ]</translation>
    </message>
    <message>
        <source> in the [RECODE] expression
</source>
        <translation> in the [RECODE] expression
</translation>
    </message>
    <message>
        <source>It is expected a variable from entities over [ %1 ]</source>
        <translation>A variable from the entities over [ %1 ] is expected</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>The variable was not found</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>Variables of type STRING cannot be used</translation>
    </message>
    <message>
        <source>To recode a variable in category groups you need to inform the name of the source variable to be recoded.You can type the variable name directly in this field, or drag and drop the variable name from the dictionary.If the source variable is a previously defined variable in the program, you can drag and drop its name from the Command Editor, or copy (Ctrl-C) and paste (Ctrl-V) it. </source>
        <translation>To recode a variable in category groups you need to give the name of the source variable to be recoded. You can type the variable name directly in this field, or drag and drop the variable name from the dictionary. If the source variable is a previously defined variable in the program, you can drag and drop its name from the Command Editor, or copy (Ctrl-C) and paste (Ctrl-V) it. </translation>
    </message>
    <message>
        <source>The LOWEST and HIGHEST buttons can be used to establish the minimum and maximum values for a range.If clicked, they will assign the lowest or highest value to the range where the cursor is.LOWEST is for the starting range value and HIGHEST is for the ending range value.The actual minimum and maximum values will depend if the variable is INTEGER or REAL. </source>
        <translation>The LOWEST and HIGHEST buttons can be used to establish the minimum and maximum values for a range. If clicked, they will assign the lowest or highest value to the range where the cursor is. LOWEST is for the starting range value and HIGHEST is for the ending range value. The actual minimum and maximum values will depend on whether the variable is INTEGER or REAL. </translation>
    </message>
    <message>
        <source>The ELSE button is used to establish a value for the new defined variable if the incoming value does not satisfy any of the recode ranges.If clicked, it opens an edit field for you to enter the ELSE value.If an ELSE value is not informed, the incoming values that does not satisfy any recode ranges will be assigned as it is to the defined variable.The ELSE value has to be a positive integer, or one of the words TRUE or FALSE if the recoded variable is BOOL. </source>
        <translation>The ELSE button is used to establish a value for the new defined variable if the incoming value does not satisfy any of the recode ranges. If clicked, it opens an edit field for you to enter the ELSE value. If no ELSE value is given, the incoming values that do not satisfy any recode range will be assigned as they are to the defined variable. The ELSE value has to be a positive integer, or one of the words TRUE or FALSE if the recoded variable is BOOL. </translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>VorX Dictionary Report</source>
        <translation>VorX Dictionary Report</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Geographic Area</source>
        <translation>Geographic Area</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Tally</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Universal Filter</source>
        <translation>Universal Filter</translation>
    </message>
    <message>
        <source>Sorted (</source>
        <translation>Sorted (</translation>
    </message>
    <message>
        <source>) by</source>
        <translation>) by</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Crosstab</source>
        <translation>Crosstab</translation>
    </message>
    <message>
        <source>of </source>
        <translation>of </translation>
    </message>
    <message>
        <source>by </source>
        <translation>by </translation>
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
        <translation>MV</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Cumulative %</source>
        <translation>Cumulative %</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Table operation</source>
        <translation>Table operation</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Area list</source>
        <translation>Area list</translation>
    </message>
    <message>
        <source>Table list</source>
        <translation>Table list</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>No type</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Whole database</source>
        <translation>Whole database</translation>
    </message>
</context>
<context>
    <name>ResultTreeViewContextMenu</name>
    <message>
        <source>Exportar Selección</source>
        <translation>Export Selection</translation>
    </message>
    <message>
        <source>Seleccionar Todo</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Deseleccionar Todo</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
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
        <translation>RUNDEF Assistant </translation>
    </message>
</context>
<context>
    <name>RundefCentralWidget</name>
    <message>
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>RUNDEF</source>
        <translation>RUNDEF</translation>
    </message>
    <message>
        <source>Selection inline</source>
        <translation>Selection inline</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Optional to define a program name. An alphanumeric string, starting with a letter no intervening </source>
        <translation>Optional, to define a program name. An alphanumeric string, starting with a letter, with no intervening blanks </translation>
    </message>
    <message>
        <source>my_program</source>
        <translation>my_program</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Optional, to define a program title. Free text </source>
        <translation>Optional, to define a program title. Free text </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Choose one of the available selection files in the list</source>
        <translation>Choose one of the available selection files in the list</translation>
    </message>
    <message>
        <source>Choose a selection file</source>
        <translation>Choose a selection file</translation>
    </message>
    <message>
        <source>Delete the selection file and select ALL cases</source>
        <translation>Delete the selection file and select ALL cases</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Label for the geographical selection file</source>
        <translation>Label for the geographical selection file</translation>
    </message>
    <message>
        <source>Label for the filter expression</source>
        <translation>Label for the filter expression</translation>
    </message>
    <message>
        <source>Pre-defined filter expressions</source>
        <translation>Predefined filter expressions</translation>
    </message>
    <message>
        <source>Enter here the entities and codes for the selection</source>
        <translation>Enter the entities and codes for the selection here</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entities</translation>
    </message>
    <message>
        <source>Code Size:</source>
        <translation>Code Size:</translation>
    </message>
    <message>
        <source>Indicates the size of the composite code</source>
        <translation>Indicates the size of the composite code</translation>
    </message>
    <message>
        <source>Add an element in the list</source>
        <translation>Add an element in the list</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Remove the selected element from the list</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Clear all elements in the list</translation>
    </message>
    <message>
        <source>Number of decimals to be used in the whole program. The default is stablished in preferences </source>
        <translation>Number of decimals to be used in the whole program. The default is established in Preferences </translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>Dictionary filename</source>
        <translation>Dictionary filename</translation>
    </message>
    <message>
        <source>Choose a table style file</source>
        <translation>Choose a table style file</translation>
    </message>
    <message>
        <source>Clean the table style file entry</source>
        <translation>Clear the table style file entry</translation>
    </message>
    <message>
        <source>Choose a graph style file</source>
        <translation>Choose a graph style file</translation>
    </message>
    <message>
        <source>Clean the graph style file entry</source>
        <translation>Clear the graph style file entry</translation>
    </message>
    <message>
        <source>Choose a map style file</source>
        <translation>Choose a map style file</translation>
    </message>
    <message>
        <source>Clean the map style file entry</source>
        <translation>Clear the map style file entry</translation>
    </message>
    <message>
        <source>Composition file to be used as the table style for all the tables in the program</source>
        <translation>Composition file to be used as the table style for all the tables in the program</translation>
    </message>
    <message>
        <source>Composition file to be used as the graph style for all the table graphs in the program</source>
        <translation>Composition file to be used as the graph style for all the table graphs in the program</translation>
    </message>
    <message>
        <source>Composition file to be used as the map style for all the table maps in the program</source>
        <translation>Composition file to be used as the map style for all the table maps in the program</translation>
    </message>
    <message>
        <source>The input [%1] table style file does not exists</source>
        <translation>The input table style file [%1] does not exist</translation>
    </message>
    <message>
        <source>The input [%1] graph style file does not exists</source>
        <translation>The input graph style file [%1] does not exist</translation>
    </message>
    <message>
        <source>The input [%1] map style file does not exists</source>
        <translation>The input map style file [%1] does not exist</translation>
    </message>
    <message>
        <source>The maximum elements number has been reached</source>
        <translation>The maximum number of elements has been reached</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>VorX Selection Files (*.json)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>RUNDEF is an optional command, to establish the overall conditions and options of the program environment. If it exists, it has to be unique and be the very first command in the program (only comments can come before the RUNDEF).As the command itself is optional, all its clauses are also optional.</source>
        <translation>RUNDEF is an optional command, to establish the overall conditions and options of the program environment. If it exists, it has to be unique and be the very first command in the program (only comments can come before the RUNDEF). As the command itself is optional, all its clauses are also optional.</translation>
    </message>
    <message>
        <source>Name - to define a program name. An alphanumeric string, starting with a letter, no intervening blanks.</source>
        <translation>Name - to define a program name. An alphanumeric string, starting with a letter, no intervening blanks.</translation>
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
        <translation>Selection - to specify the geographical selection that will be used to define the database area in which the program will be applied.
The default is the whole database. In the combo box the program shows all the selection files that are registered in the Project. 
If none of them is suitable, you can build a simple selection using the INLINE SELECTION option, or try to find a selection file using the navigator button to the right of the combo box.
Building an INLINE SELECTION - After choosing this option, go to the INLINE SELECTION tab.
Each line in the grid will be an element of the selection. It can be a single element, or composed of several elements. An element has the name of an entity, a code (and optionally a label).
 To create an element, use the entities combo box to choose the entity you want, and then drag and drop its name to the element line.
Then, define the element code, which has to have the same number of positions as the code of the entity.
 For example, if you are defining a COUNTY in the ZERV database, you should state 5 for the first county, 6 for the second county, etc.
 If you want to select a DISTRICT, you have to specify the complete code, composed of the county code and the district code, like 503.</translation>
    </message>
    <message>
        <source>FILTER - to define a logical expression that will be used as a filter for the program to choose the database records for processing. If the expression result is TRUE, the record will be processed.
There are three ways to establish a Filter expression:
1. Write the expression directly in the field (you can drag and drop variable names from the dictionary);
2. Call the Expression builder using the button at the right side of the Filter field;
3. Use one of the FILTER expressions belonging to the Project (choose the expression in the combobox below the Filter field).</source>
        <translation>FILTER - to define a logical expression that will be used as a filter for the program to choose the database records for processing. If the expression result is TRUE, the record will be processed.
There are three ways to establish a Filter expression:
1. Write the expression directly in the field (you can drag and drop variable names from the dictionary);
2. Call the Expression builder using the button at the right side of the Filter field;
3. Use one of the FILTER expressions belonging to the Project (choose the expression in the combo box below the Filter field).</translation>
    </message>
    <message>
        <source>Decimals - number of decimal places to be used by all table commands. The default is established in Preferences.</source>
        <translation>Decimals - number of decimal places to be used by all table commands. The default is established in Preferences.</translation>
    </message>
    <message>
        <source>No automatic weight - to override the usage of the automatic weight established in Preferences, for all the program calculations. For databases storing sample surveys, the weighting factor can be determined for each entity, and the program uses this weight when doing the table calculations. This option forces the program to do the calculations not using the weights.</source>
        <translation>No automatic weight - to override the usage of the automatic weight established in Preferences, for all the program calculations. For databases storing sample surveys, the weighting factor can be determined for each entity, and the program uses this weight when doing the table calculations. This option forces the program to do the calculations not using the weights.</translation>
    </message>
    <message>
        <source>Automatic weight - to force the usage of the automatic weight, even if it was not stated established in Preferences.</source>
        <translation>Automatic weight - to force the usage of the automatic weight, even if it was not established in Preferences.</translation>
    </message>
    <message>
        <source>Table style file - sets the style for the presentation of all the tables in the program. It defines elements such as footnotes, the placement of totals, etc.</source>
        <translation>Table style file - sets the style for the presentation of all the tables in the program. It defines elements such as footnotes, the placement of totals, etc.</translation>
    </message>
    <message>
        <source>Graph style file - sets the style for the presentation of all the table graphs in the program. It defines elements such as the graph type, the color scheme, two or three dimensions, etc.</source>
        <translation>Graph style file - sets the style for the presentation of all the table graphs in the program. It defines elements such as the graph type, the color scheme, two or three dimensions, etc.</translation>
    </message>
    <message>
        <source>Map style file - sets the style for the presentation of all the table maps in the program. It defines elements such as legends, north arrow, coloring, line widths, etc.</source>
        <translation>Map style file - sets the style for the presentation of all the table maps in the program. It defines elements such as legends, north arrow, coloring, line widths, etc.</translation>
    </message>
    <message>
        <source>RUNDEF is an optional command, to establish the overall conditions and options of the program environment. If it exists, it has to be unique and be the very first command in the program (only comments can come before the RUNDEF).

As the command itself is optional, all its clauses are also optional.

This field is used to define a program name. An alphanumeric string, starting with a letter, no intervening blanks.</source>
        <translation>RUNDEF is an optional command, to establish the overall conditions and options of the program environment. If it exists, it has to be unique and be the very first command in the program (only comments can come before the RUNDEF).

As the command itself is optional, all its clauses are also optional.

This field is used to define a program name. An alphanumeric string, starting with a letter, no intervening blanks.</translation>
    </message>
    <message>
        <source>The RUNDEF Title is optional and comes in a free text format.It can be useful to find a program in a crowded directory, since it is shown in the VorX Explorer.</source>
        <translation>The RUNDEF Title is optional and comes in a free text format. It can be useful to find a program in a crowded directory, since it is shown in the VorX Explorer.</translation>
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
        <translation>SELECTION - To specify the geographical selection that will be used to define the database area in which the program will be applied.

The default is the whole database.
In the combo box the program shows all the selection files that are registered in the Project. If none of them is suitable, you can build a simple selection using the INLINE SELECTION option, or try to find a selection file using the navigator button to the right of the combo box.

Building an INLINE SELECTION - After choosing this option, go to the INLINE SELECTION tab. Each line in the grid will be an element of the selection.
It can be a single element, or composed of several elements. An element has the name of an entity and a code.
To create an element, use the entities combo box to choose the entity you want, and then drag and drop its name to the element line. Then, define the element code, which has to have the same number of positions as the code of the entity.
For example, if you are defining a COUNTY in the ZERV database, you should state 05 for the first county, 06 for the second county, etc.
If you want to select a DISTRICT, you have to specify the complete code, composed of the county code and the district code, like 0503.</translation>
    </message>
    <message>
        <source>FILTER - to define a logical expression that will be used as a filter for the program to choose the database records for processing. If the expression result is TRUE, the record will be processed.
There are three ways to establish a FILTER expression:
1. Write the expression directly in the field (you can drag and drop variable names from the dictionary);
2. Call the Expression Builder using the button at the right side of the Filter field;
3. Use one of the predefined FILTER expressions belonging to the Project (choose the expression in the combobox below the Filter field).</source>
        <translation>FILTER - to define a logical expression that will be used as a filter for the program to choose the database records for processing. If the expression result is TRUE, the record will be processed.
There are three ways to establish a FILTER expression:
1. Write the expression directly in the field (you can drag and drop variable names from the dictionary);
2. Call the Expression Builder using the button at the right side of the Filter field;
3. Use one of the predefined FILTER expressions belonging to the Project (choose the expression in the combo box below the Filter field).</translation>
    </message>
    <message>
        <source>Here you can choose any of the filter expressions predefined in the Project.If you think you will use an expression very often, use the Main menu to show the Project and add the expression there.After doing that the expression will be available every time you need a filter. </source>
        <translation>Here you can choose any of the filter expressions predefined in the Project. If you think you will use an expression very often, use the main menu to show the Project and add the expression there. After doing that the expression will be available every time you need a filter. </translation>
    </message>
    <message>
        <source>The Filter Label is optional, it is used to describe the filter expression, and to be displayed in the table outputs.</source>
        <translation>The Filter Label is optional, it is used to describe the filter expression, and to be displayed in the table outputs.</translation>
    </message>
    <message>
        <source>Number of decimal places to be used by all table commands. The default is established in Preferences.</source>
        <translation>Number of decimal places to be used by all table commands. The default is established in Preferences.</translation>
    </message>
    <message>
        <source>The Table style file is optional, it sets the way the tables in the program will be formatted.</source>
        <translation>The Table style file is optional, it sets the way the tables in the program will be formatted.</translation>
    </message>
    <message>
        <source>The Graph style file is optional, it sets the way the table graphs in the program will be formatted.</source>
        <translation>The Graph style file is optional, it sets the way the table graphs in the program will be formatted.</translation>
    </message>
    <message>
        <source>The Map style file is optional, it sets the way the table maps in the program will be formatted.</source>
        <translation>The Map style file is optional, it sets the way the table maps in the program will be formatted.</translation>
    </message>
    <message>
        <source>This combobox is for you to choose the entity you want to use as the inline selection and drag it to the inline list.
After that, enter the entity code in the list.
Do not forget to use the entity complete code, padded with left zeros if needed.
For example, the complete code for the district 03 of county 5 is 503.
You can do that as many times as you need to build the geographic selection filter.
You can combine different entity levels, for example, selecting a whole county and a district of another county. </source>
        <translation>This combo box is for you to choose the entity you want to use as the inline selection and drag it to the inline list.
After that, enter the entity code in the list.
Do not forget to use the entity complete code, padded with leading zeros if needed.
For example, the complete code for the district 03 of county 5 is 503.
You can do that as many times as you need to build the geographic selection filter.
You can combine different entity levels, for example, selecting a whole county and a district of another county. </translation>
    </message>
    <message>
        <source>The INLINE selection is an optional parameter that might be used to build a very fast geographical selection in the database.
Each element represents an area in the database. The element has an entity, a code, and optionally a label.
The entity definition can be done directly, writing its name in the first column of the element list, or dragging and dropping the entity name from the Entities combobox at the right side of the element list.
The element code is the compounded code of the element entity, that is, the full code of the element, a combination of the entity code plus the codes of the elements of the mother entities.
The entity code itself does not identify uniquely the area, unless the entity is the first in the database hierarchy.
The code has to have the exact number of characters of the compounded code.
For example, the compounded code for the DISTRICT entity has 3 characters (1 for the mother entity, which is the COUNTY, and 2 for the district itself). </source>
        <translation>The INLINE selection is an optional parameter that might be used to build a very fast geographical selection in the database.
Each element represents an area in the database. The element has an entity, a code, and optionally a label.
The entity definition can be done directly, writing its name in the first column of the element list, or dragging and dropping the entity name from the Entities combo box at the right side of the element list.
The element code is the compound code of the element entity, that is, the full code of the element, a combination of the entity code plus the codes of the elements of the mother entities.
The entity code by itself does not uniquely identify the area, unless the entity is the first in the database hierarchy.
The code has to have the exact number of characters of the compound code.
For example, the compound code for the DISTRICT entity has 3 characters (1 for the mother entity, which is the COUNTY, and 2 for the district itself). </translation>
    </message>
</context>
<context>
    <name>RundefText</name>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>The text [ %1 ] cannot be written in the command</translation>
    </message>
</context>
<context>
    <name>SampleTab</name>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Systematic</source>
        <translation>Systematic</translation>
    </message>
    <message>
        <source>Sample Number</source>
        <translation>Sample Number</translation>
    </message>
    <message>
        <source>Sampling type (Random o Systematic)</source>
        <translation>Sampling type (Random or Systematic)</translation>
    </message>
    <message>
        <source>One of every X cases or random number between 1 to X</source>
        <translation>One of every X cases, or a random number from 1 to X</translation>
    </message>
    <message>
        <source>Sample field should be numeric</source>
        <translation>Sample field should be numeric</translation>
    </message>
    <message>
        <source>Sample Systematic needs a variable of type BOOL</source>
        <translation>A systematic sample needs a variable of type BOOL</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>For the RANDOM selection, this number is the upper limit for the system to generate the random number.For example, RANDOM 30, and the variable is defined at the person level, the system will generate a random number between 1 and 30 (inclusive both) for every person in the database, and then you can use it to process or not the persons. The SYSTEMATIC selection uses this number as a counter, and every time the counter is reached the case is selected.For example, SYSTEMATIC 5, and the variable is defined at the household level, the system will set this variable as true for every 5th household.If this number is not stated, the default is defined in Preferences. Examples:define PERSON.SELECT as SAMPLE RANDOM 100 type INTEGERfrequency PERSON.SEX for PERSON.SELECT &lt;= 80	//selecting randomly 80% of the personsdefine HOUSIN.SELECT as SAMPLE SYSTEMATIC 3 type BOOL frequency HOUSIN.CARS for HOUSIN.SELECT = TRUE	//selecting systematically one of every third household</source>
        <translation>For the RANDOM selection, this number is the upper limit for the system to generate the random number. For example, RANDOM 30, and the variable is defined at the person level, the system will generate a random number between 1 and 30 (both inclusive) for every person in the database, and then you can use it to decide which persons to process. The SYSTEMATIC selection uses this number as a counter, and every time the counter is reached the case is selected. For example, SYSTEMATIC 5, and the variable is defined at the household level, the system will set this variable as true for every 5th household. If this number is not stated, the default is defined in Preferences. Examples:
define PERSON.SELECT as SAMPLE RANDOM 100 type INTEGER
frequency PERSON.SEX for PERSON.SELECT &lt;= 80	//selecting randomly 80% of the persons
define HOUSIN.SELECT as SAMPLE SYSTEMATIC 3 type BOOL
frequency HOUSIN.CARS for HOUSIN.SELECT = TRUE	//selecting systematically one of every three households</translation>
    </message>
    <message>
        <source>Sampling variables are used to help in selecting cases to be processed. For example, you want to process 10% of the persons in the database.You can do that by generating a random number for every person, and everytime this number is below or equal to 10 the person will be processed (RANDOM method), or you select every 10th person to process (SYSTEMATIC method).The calculation of a sampling variable has two types, RANDOM and SYSTEMATIC.RANDOM is used to pick a case by chance, selecting a number between 1 and the sample limit. A sample RANDOM variable should be of type INTEGER.SYSTEMATIC is used to pick one of every xth case, for example, one of every 5th person. A SYSTEMATIC variable should be of type BOOL.</source>
        <translation>Sampling variables are used to help in selecting cases to be processed. For example, you want to process 10% of the persons in the database. You can do that by generating a random number for every person, and every time this number is below or equal to 10 the person will be processed (RANDOM method), or you select every 10th person to process (SYSTEMATIC method). The calculation of a sampling variable has two types, RANDOM and SYSTEMATIC. RANDOM is used to pick a case by chance, selecting a number between 1 and the sample limit. A sample RANDOM variable should be of type INTEGER. SYSTEMATIC is used to pick one case out of every X, for example, one person out of every 5. A SYSTEMATIC variable should be of type BOOL.</translation>
    </message>
</context>
<context>
    <name>SavePanelTab</name>
    <message>
        <source>Save variable</source>
        <translation>Save variable</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Filename is empty</translation>
    </message>
    <message>
        <source>Save VorX data file </source>
        <translation>Save VorX data file </translation>
    </message>
    <message>
        <source>The variable cannot be saved into the database file [ %1 ]</source>
        <translation>The variable cannot be saved into the database file [ %1 ]</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>The text [ %1 ] cannot be written in the command</translation>
    </message>
    <message>
        <source>Mark to state the SAVE clause in the program</source>
        <translation>Mark to state the SAVE clause in the program</translation>
    </message>
    <message>
        <source>Filename for the output file to store the variable values</source>
        <translation>Filename for the output file to store the variable values</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Search for Output Filename</source>
        <translation>Search for Output Filename</translation>
    </message>
    <message>
        <source>Prevent the system asking permission to override the output file </source>
        <translation>Prevent the system from asking permission to overwrite the output file </translation>
    </message>
    <message>
        <source> Alias name (optional) of the new variable</source>
        <translation> Alias name (optional) of the new variable</translation>
    </message>
    <message>
        <source>Group name (optional) of the new variable</source>
        <translation>Group name (optional) of the new variable</translation>
    </message>
    <message>
        <source>Vor7 File (*.vbf);;V+ File (*.bin);;All files (*)</source>
        <translation>Vor7 File (*.vbf);;V+ File (*.bin);;All files (*)</translation>
    </message>
    <message>
        <source>If you want to save the defined variable permanently in the database, you have to choose a file to store the variable values.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system to ask for permision to rewrite the file if it already exists. </source>
        <translation>If you want to save the defined variable permanently in the database, you have to choose a file to store the variable values.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system from asking permission to overwrite the file if it already exists. </translation>
    </message>
    <message>
        <source>Check it if you want to save the defined variable into the database.
There is no need to save a variable, unless you are going to use it often, or in other programs,or you want that other users have access to it.
If you really want to store it into the database, do not forget to save the dictionary after executing the program.</source>
        <translation>Check it if you want to save the defined variable into the database.
There is no need to save a variable, unless you are going to use it often, or in other programs, or you want other users to have access to it.
If you really want to store it into the database, do not forget to save the dictionary after executing the program.</translation>
    </message>
</context>
<context>
    <name>SaveTab</name>
    <message>
        <source>Save Table</source>
        <translation>Save Table</translation>
    </message>
    <message>
        <source>Mark to save the table in an output file</source>
        <translation>Mark to save the table in an output file</translation>
    </message>
    <message>
        <source>Choose the output file type for the table</source>
        <translation>Choose the output file type for the table</translation>
    </message>
    <message>
        <source>Search for Output Filename</source>
        <translation>Search for Output Filename</translation>
    </message>
    <message>
        <source>Clear the table filename field</source>
        <translation>Clear the table filename field</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Overwrite the Output File</source>
        <translation>Overwrite the Output File</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Save Graph</translation>
    </message>
    <message>
        <source>Mark to save the graph in an output file</source>
        <translation>Mark to save the graph in an output file</translation>
    </message>
    <message>
        <source>Choose the output file for the graph</source>
        <translation>Choose the output file for the graph</translation>
    </message>
    <message>
        <source>Name for the output graph file</source>
        <translation>Name for the output graph file</translation>
    </message>
    <message>
        <source>Clear the graph filename field</source>
        <translation>Clear the graph filename field</translation>
    </message>
    <message>
        <source>Choose the output graph format </source>
        <translation>Choose the output graph format </translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>File Type</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Graph format</source>
        <translation>Graph format</translation>
    </message>
    <message>
        <source>Table filename must be informed</source>
        <translation>The table file name must be given</translation>
    </message>
    <message>
        <source>Graph filename must be informed</source>
        <translation>The graph file name must be given</translation>
    </message>
    <message>
        <source>Output data file </source>
        <translation>Output data file </translation>
    </message>
    <message>
        <source>Output graph file </source>
        <translation>Output graph file </translation>
    </message>
    <message>
        <source>Excel files (*.xlsx);;All files (*)</source>
        <translation>Excel files (*.xlsx);;All files (*)</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp);;Enhanced meta files (*.emf);;Windows meta files (*.wmf);;All files (*.*)</source>
        <translation>Bitmap files (*.bmp);;Enhanced meta files (*.emf);;Windows meta files (*.wmf);;All files (*.*)</translation>
    </message>
    <message>
        <source>Untitled.xlsx</source>
        <translation>Untitled.xlsx</translation>
    </message>
    <message>
        <source>Untitled.bmp</source>
        <translation>Untitled.bmp</translation>
    </message>
    <message>
        <source>If you want to save the graph into an output file, you have to choose a filename to store it.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system to ask for permision to rewrite the file if it already exists. </source>
        <translation>If you want to save the graph into an output file, you have to choose a filename to store it.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system from asking permission to overwrite the file if it already exists. </translation>
    </message>
    <message>
        <source>Check it if you want to save the table into an output file.
There is no need to save a table in advance, unless you are going to use it with a different software.
Besides, you still can decide upon saving the table after executing the program, by right clicking in the output list. </source>
        <translation>Check it if you want to save the table into an output file.
There is no need to save a table in advance, unless you are going to use it with other software.
Besides, you can still decide to save the table after executing the program, by right-clicking the output list. </translation>
    </message>
    <message>
        <source>You have to decide upon a file type to write the table or leave the system choose it for you (the default option). </source>
        <translation>You have to decide upon a file type to write the table or let the system choose it for you (the default option). </translation>
    </message>
    <message>
        <source>You have to decide upon a file type to write the graph or leave the system choose it for you (the default option).</source>
        <translation>You have to decide upon a file type to write the graph or let the system choose it for you (the default option).</translation>
    </message>
    <message>
        <source>If you want to save the table into an output file, you have to choose a filename to store it.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system to ask for permision to rewrite the file if it already exists. </source>
        <translation>If you want to save the table into an output file, you have to choose a filename to store it.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system from asking permission to overwrite the file if it already exists. </translation>
    </message>
    <message>
        <source>You have to decide upon a graph format or leave the system choose it for you (the default option).
The default might be established in the graph style files. </source>
        <translation>You have to decide upon a graph format or let the system choose it for you (the default option).
The default might be established in the graph style files. </translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Age Pyramid</source>
        <translation>Age Pyramid</translation>
    </message>
</context>
<context>
    <name>Segregation</name>
    <message>
        <source>Select Department / District</source>
        <translation>Select Department / District</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Select Entity</source>
        <translation>Select Entity</translation>
    </message>
    <message>
        <source>Select Variable</source>
        <translation>Select Variable</translation>
    </message>
    <message>
        <source>Select Feature</source>
        <translation>Select Feature</translation>
    </message>
    <message>
        <source>Indicators to Process</source>
        <translation>Indicators to Process</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>Indexes</translation>
    </message>
    <message>
        <source>First select the minority(ies) to map and an index to map</source>
        <translation>First select the minorities to map and an index to map</translation>
    </message>
    <message>
        <source>Select Color Palette</source>
        <translation>Select Color Palette</translation>
    </message>
    <message>
        <source>Number of Classes</source>
        <translation>Number of Classes</translation>
    </message>
    <message>
        <source>Classification Type</source>
        <translation>Classification Type</translation>
    </message>
    <message>
        <source>Classify</source>
        <translation>Classify</translation>
    </message>
    <message>
        <source>Select at least one province, district, area or polygon</source>
        <translation>Select at least one province, district, area or polygon</translation>
    </message>
    <message>
        <source>Define at least one feature you want to map.</source>
        <translation>Define at least one feature you want to map.</translation>
    </message>
    <message>
        <source>It is not possible to map the data, because the layer map and the results are not related.</source>
        <translation>It is not possible to map the data, because the layer map and the results are not related.</translation>
    </message>
    <message>
        <source>Please, change the vortab map configuration, the output results or select another layer map.</source>
        <translation>Please change the Vortab map configuration or the output results, or select another layer map.</translation>
    </message>
    <message>
        <source>The selected features contain invalid data to be added</source>
        <translation>The selected features contain invalid data to be added</translation>
    </message>
    <message>
        <source>The selected feature has not be found in the table results</source>
        <translation>The selected feature was not found in the table results</translation>
    </message>
    <message>
        <source>The classification algorithm is not yet implement</source>
        <translation>The classification algorithm is not implemented yet</translation>
    </message>
</context>
<context>
    <name>SelectionsTab</name>
    <message>
        <source>selection</source>
        <translation>selection</translation>
    </message>
    <message>
        <source>Selection default has to be informed because the &apos;Use selection default&apos; checkbox is checked</source>
        <translation>The default selection must be given because the &apos;Use Default Selection&apos; check box is checked</translation>
    </message>
    <message>
        <source>Default selection directory does not exist</source>
        <translation>Default selection directory does not exist</translation>
    </message>
    <message>
        <source>Locate Selection Files</source>
        <translation>Locate Selection Files</translation>
    </message>
    <message>
        <source>Selection files</source>
        <translation>Selection files</translation>
    </message>
    <message>
        <source>Selection Directories</source>
        <translation>Selection Directories</translation>
    </message>
</context>
<context>
    <name>SelectorLanguageDlg</name>
    <message>
        <source>Select Language</source>
        <translation>Select Language</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>ShapeFileViewer</name>
    <message>
        <source>New Map</source>
        <translation>New Map</translation>
    </message>
    <message>
        <source>Open Dataset</source>
        <translation>Open Dataset</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Remove Layer</translation>
    </message>
    <message>
        <source>Layer Up</source>
        <translation>Layer Up</translation>
    </message>
    <message>
        <source>Layer Down</source>
        <translation>Layer Down</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Close All</translation>
    </message>
    <message>
        <source>Full Elements</source>
        <translation>Full Elements</translation>
    </message>
    <message>
        <source>No Grid Line</source>
        <translation>No Grid Line</translation>
    </message>
    <message>
        <source>SaveCurrent</source>
        <translation>Save Current</translation>
    </message>
    <message>
        <source>Save current composition</source>
        <translation>Save current composition</translation>
    </message>
    <message>
        <source>Save Map</source>
        <translation>Save Map</translation>
    </message>
    <message>
        <source>Save current Map to another file</source>
        <translation>Save the current map to another file</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Add Layer</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Zoom to Box</source>
        <translation>Zoom to Box</translation>
    </message>
    <message>
        <source>Pan Map</source>
        <translation>Pan Map</translation>
    </message>
    <message>
        <source>Center Map</source>
        <translation>Center Map</translation>
    </message>
    <message>
        <source>Center map on mouse click coordinates</source>
        <translation>Center map on mouse click coordinates</translation>
    </message>
    <message>
        <source>Identify Feature</source>
        <translation>Identify Feature</translation>
    </message>
    <message>
        <source>New Text</source>
        <translation>New Text</translation>
    </message>
    <message>
        <source>Insert new text</source>
        <translation>Insert new text</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export to image</source>
        <translation>Export to image</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copy image to clipboard</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Extent</translation>
    </message>
    <message>
        <source>Set map to full extent</source>
        <translation>Set map to full extent</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Map Properties</translation>
    </message>
    <message>
        <source>Zoom original</source>
        <translation>Zoom original</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Show layers manager</source>
        <translation>Show layers manager</translation>
    </message>
    <message>
        <source>Segregation</source>
        <translation>Segregation</translation>
    </message>
    <message>
        <source>Show segregation manager</source>
        <translation>Show segregation manager</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Up Layer</source>
        <translation>Layer Up</translation>
    </message>
    <message>
        <source>Up Layer in the List</source>
        <translation>Move the layer up in the list</translation>
    </message>
    <message>
        <source>Down Layer</source>
        <translation>Layer Down</translation>
    </message>
    <message>
        <source>Down Layer in the List</source>
        <translation>Move the layer down in the list</translation>
    </message>
    <message>
        <source>Vortab Config</source>
        <translation>Vortab Configuration</translation>
    </message>
    <message>
        <source>Vortab Analysis</source>
        <translation>Vortab Analysis</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Create Map</source>
        <translation>Create Map</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Tool Bar</translation>
    </message>
    <message>
        <source>Coordinate: </source>
        <translation>Coordinate: </translation>
    </message>
    <message>
        <source>Open ESRI Shape File</source>
        <translation>Open ESRI Shape File</translation>
    </message>
    <message>
        <source>*.shp</source>
        <translation>*.shp</translation>
    </message>
    <message>
        <source>The shape file %1 can not be opened.</source>
        <translation>The shape file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>PNG Image</translation>
    </message>
    <message>
        <source>BMP Image</source>
        <translation>BMP Image</translation>
    </message>
    <message>
        <source>JPG Image</source>
        <translation>JPG Image</translation>
    </message>
    <message>
        <source>The image %1 can not be saved.</source>
        <translation>The image %1 cannot be saved.</translation>
    </message>
    <message>
        <source>The selected Json file contains layers whose shapfile (.shp) can not be found.</source>
        <translation>The selected JSON file contains layers whose shape file (.shp) cannot be found.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>The map composition colours the layer %1 from the results of this program:</source>
        <translation>The map composition colors the layer %1 from the results of this program:</translation>
    </message>
    <message>
        <source>Run the program?</source>
        <translation>Run the program?</translation>
    </message>
    <message>
        <source>VorX Map Files (*.json)</source>
        <translation>VorX Map Files (*.json)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>Map composition has been modified. Save changes?</source>
        <translation>Map composition has been modified. Save changes?</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>The layer %1 was loaded, but %2 of the %3 records of its shape file %4 could not be read, the first of them record %5; they are not drawn.</source>
        <translation>The layer %1 was loaded, but %2 of the %3 records of its shape file %4 could not be read, the first of them record %5; they are not drawn.</translation>
    </message>
    <message>
        <source>The layer %1 was loaded, but its attribute table %2 holds %3 records where its shape file holds %4; the records without attributes read as empty.</source>
        <translation>The layer %1 was loaded, but its attribute table %2 holds %3 records where its shape file holds %4; the records without attributes read as empty.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
</context>
<context>
    <name>StatisticalToolBar</name>
    <message>
        <source>Functions</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Output Summary</source>
        <translation>Output Summary</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frequencies</translation>
    </message>
    <message>
        <source>Crosstab</source>
        <translation>Crosstab</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Arealist</source>
        <translation>Area List</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>View Output Summary</source>
        <translation>View Output Summary</translation>
    </message>
</context>
<context>
    <name>StatisticsGuiBasis</name>
    <message>
        <source>Frequency of </source>
        <translation>Frequency of </translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Tool Bar</translation>
    </message>
    <message>
        <source>Table Specifications</source>
        <translation>Table Specifications</translation>
    </message>
    <message>
        <source>Run Specifications</source>
        <translation>Run Specifications</translation>
    </message>
    <message>
        <source>Advanced Specifications</source>
        <translation>Advanced Specifications</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compile</translation>
    </message>
    <message>
        <source>Compile (F5)</source>
        <translation>Compile (F5)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Run (F9)</source>
        <translation>Run (F9)</translation>
    </message>
    <message>
        <source>See request in programming language</source>
        <translation>See request in programming language</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Distribution of</source>
        <translation>Distribution of</translation>
    </message>
    <message>
        <source>DragDrop variables from the dictionary</source>
        <translation>Drag and drop variables from the dictionary</translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation>Delete selected items</translation>
    </message>
    <message>
        <source>Move to the row variables</source>
        <translation>Move to the row variables</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>Average of</translation>
    </message>
    <message>
        <source>Move to the calculated variables</source>
        <translation>Move to the calculated variables</translation>
    </message>
    <message>
        <source>Move to the column variables</source>
        <translation>Move to the column variables</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Crossed with</source>
        <translation>Crossed with</translation>
    </message>
    <message>
        <source>Show more specifications</source>
        <translation>Show more specifications</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Title         </source>
        <translation>Title         </translation>
    </message>
    <message>
        <source>Optional title for the result</source>
        <translation>Optional title for the result</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>Area Selection</translation>
    </message>
    <message>
        <source>File          </source>
        <translation>File          </translation>
    </message>
    <message>
        <source>Choose one of the available selection files in the list</source>
        <translation>Choose one of the available selection files in the list</translation>
    </message>
    <message>
        <source>Delete the Geographic Selection File specification</source>
        <translation>Delete the Geographic Selection File specification</translation>
    </message>
    <message>
        <source>Choose the Geographic Selection File</source>
        <translation>Choose the Geographic Selection File</translation>
    </message>
    <message>
        <source>Inline  </source>
        <translation>Inline  </translation>
    </message>
    <message>
        <source>Choose the entity to use as the INLINE selection</source>
        <translation>Choose the entity to use as the INLINE selection</translation>
    </message>
    <message>
        <source>Entity name and value, for a quick selection. Example COUNTRY6 </source>
        <translation>Entity name and value, for a quick selection, for example COUNTRY6 </translation>
    </message>
    <message>
        <source>Areabreak</source>
        <translation>Area Break</translation>
    </message>
    <message>
        <source>Results presented by geographical areas</source>
        <translation>Results presented by geographical areas</translation>
    </message>
    <message>
        <source>Delete the Areabreak specification</source>
        <translation>Delete the area break specification</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Universal Filter</source>
        <translation>Universal Filter</translation>
    </message>
    <message>
        <source>Type the filter expression or use the expression builder </source>
        <translation>Type the filter expression or use the expression builder </translation>
    </message>
    <message>
        <source>Delete the filter specification</source>
        <translation>Delete the filter specification</translation>
    </message>
    <message>
        <source>Choose one of the available filters in the list</source>
        <translation>Choose one of the available filters in the list</translation>
    </message>
    <message>
        <source>Build the Filter expression</source>
        <translation>Build the Filter expression</translation>
    </message>
    <message>
        <source>Weight and Tally</source>
        <translation>Weight and Tally</translation>
    </message>
    <message>
        <source>WEIGHT usage</source>
        <translation>WEIGHT usage</translation>
    </message>
    <message>
        <source>Overrides the weight usage setting in Preferences</source>
        <translation>Overrides the weight usage setting in Preferences</translation>
    </message>
    <message>
        <source>Overrides the weight usage setting in preference</source>
        <translation>Overrides the weight usage setting in Preferences</translation>
    </message>
    <message>
        <source>Specific weight</source>
        <translation>Specific weight</translation>
    </message>
    <message>
        <source>Auto weight</source>
        <translation>Auto weight</translation>
    </message>
    <message>
        <source>No weight</source>
        <translation>No weight</translation>
    </message>
    <message>
        <source>Type the weight expression or use the expression builder</source>
        <translation>Type the weight expression or use the expression builder</translation>
    </message>
    <message>
        <source>Build the Weight expression</source>
        <translation>Build the Weight expression</translation>
    </message>
    <message>
        <source>Delete the Weight specification</source>
        <translation>Delete the Weight specification</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Tally</translation>
    </message>
    <message>
        <source>Use a specific tally</source>
        <translation>Use a specific tally</translation>
    </message>
    <message>
        <source>Type the tally expression or use the expression builder</source>
        <translation>Type the tally expression or use the expression builder</translation>
    </message>
    <message>
        <source>Build the Tally expression</source>
        <translation>Build the Tally expression</translation>
    </message>
    <message>
        <source>Delete the Tally specification</source>
        <translation>Delete the Tally specification</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>VorX Selection Files (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Error in INLINE Selection Code</source>
        <translation>Error in INLINE Selection Code</translation>
    </message>
    <message>
        <source>requires at least one variable</source>
        <translation>requires at least one variable</translation>
    </message>
    <message>
        <source>The %1 cannot hold a double quote, a line break or a final backslash</source>
        <translation>The %1 cannot hold a double quote, a line break or a final backslash</translation>
    </message>
    <message>
        <source>inline selection code</source>
        <translation>inline selection code</translation>
    </message>
    <message>
        <source>selection file name</source>
        <translation>selection file name</translation>
    </message>
    <message>
        <source>title</source>
        <translation>title</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALL</translation>
    </message>
    <message>
        <source>INLINE SELECTION</source>
        <translation>INLINE SELECTION</translation>
    </message>
</context>
<context>
    <name>StsAreaContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Quick View</translation>
    </message>
    <message>
        <source>Move variable Up in the list</source>
        <translation>Move variable up in the list</translation>
    </message>
    <message>
        <source>Move variable Down in the list</source>
        <translation>Move variable down in the list</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Delete Variable</translation>
    </message>
    <message>
        <source>Edit Variable</source>
        <translation>Edit Variable</translation>
    </message>
</context>
<context>
    <name>StsAreaList</name>
    <message>
        <source>Easy Table - Arealist</source>
        <translation>Easy Table - Area List</translation>
    </message>
    <message>
        <source>Area List of</source>
        <translation>Area List of</translation>
    </message>
    <message>
        <source>Arealist of </source>
        <translation>Area List of </translation>
    </message>
    <message>
        <source>Output Level</source>
        <translation>Output Level</translation>
    </message>
    <message>
        <source>Clean the variable list</source>
        <translation>Clear the variable list</translation>
    </message>
    <message>
        <source>Move the item up in the list</source>
        <translation>Move the item up in the list</translation>
    </message>
    <message>
        <source>Move the item down in the list</source>
        <translation>Move the item down in the list</translation>
    </message>
    <message>
        <source>Please, only variables belonging to the view level entity or above could be viewed</source>
        <translation>Only variables belonging to the view level entity or above can be viewed</translation>
    </message>
    <message>
        <source>The output level %1 is no entity of the open dictionary</source>
        <translation>The output level %1 is not an entity of the open dictionary</translation>
    </message>
</context>
<context>
    <name>StsAreaListTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>StsAverage</name>
    <message>
        <source>Easy Table - Average</source>
        <translation>Easy Table - Average</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>Average of</translation>
    </message>
    <message>
        <source>Average of </source>
        <translation>Average of </translation>
    </message>
    <message>
        <source>requires at least one variable to be calculated</source>
        <translation>requires at least one variable to be calculated</translation>
    </message>
    <message>
        <source>requires at least one row variable if a column variable is used</source>
        <translation>requires at least one row variable if a column variable is used</translation>
    </message>
</context>
<context>
    <name>StsCount</name>
    <message>
        <source>Easy Table - Count</source>
        <translation>Easy Table - Count</translation>
    </message>
    <message>
        <source>Counting of Elements</source>
        <translation>Counting of Elements</translation>
    </message>
    <message>
        <source>Count of </source>
        <translation>Count of </translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Natural Order</source>
        <translation>Natural Order</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>At least one entity should exist in the list to execute the Count</source>
        <translation>There should be at least one entity in the list to execute the count</translation>
    </message>
</context>
<context>
    <name>StsCountContextMenu</name>
    <message>
        <source>Move variable Up in the list</source>
        <translation>Move variable up in the list</translation>
    </message>
    <message>
        <source>Move variable Down in the list</source>
        <translation>Move variable down in the list</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Delete Variable</translation>
    </message>
</context>
<context>
    <name>StsCountTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>It is not possible to drag a entity equal to the output level</source>
        <translation>An entity equal to the output level cannot be dragged</translation>
    </message>
</context>
<context>
    <name>StsCrossTab</name>
    <message>
        <source>Easy Table - Cross Tab</source>
        <translation>Easy Table - Cross Tab</translation>
    </message>
    <message>
        <source>Crosstab of </source>
        <translation>Crosstab of </translation>
    </message>
    <message>
        <source>requires at least one row variable</source>
        <translation>requires at least one row variable</translation>
    </message>
    <message>
        <source>requires at least one column variable</source>
        <translation>requires at least one column variable</translation>
    </message>
</context>
<context>
    <name>StsFrequencies</name>
    <message>
        <source>Easy Table - Frequency</source>
        <translation>Easy Table - Frequency</translation>
    </message>
</context>
<context>
    <name>StsMaximum</name>
    <message>
        <source>Easy Table - Maximum</source>
        <translation>Easy Table - Maximum</translation>
    </message>
    <message>
        <source>Maximum of</source>
        <translation>Maximum of</translation>
    </message>
    <message>
        <source>Maximum of </source>
        <translation>Maximum of </translation>
    </message>
</context>
<context>
    <name>StsMedian</name>
    <message>
        <source>Easy Table - Median</source>
        <translation>Easy Table - Median</translation>
    </message>
    <message>
        <source>Median of</source>
        <translation>Median of</translation>
    </message>
    <message>
        <source>Median of </source>
        <translation>Median of </translation>
    </message>
</context>
<context>
    <name>StsMinimum</name>
    <message>
        <source>Easy Table - Minimum</source>
        <translation>Easy Table - Minimum</translation>
    </message>
    <message>
        <source>Minimum of</source>
        <translation>Minimum of</translation>
    </message>
    <message>
        <source>Minimum of </source>
        <translation>Minimum of </translation>
    </message>
</context>
<context>
    <name>StsStatistics</name>
    <message>
        <source>Easy Table - Statistics</source>
        <translation>Easy Table - Statistics</translation>
    </message>
    <message>
        <source>Statistics of </source>
        <translation>Statistics of </translation>
    </message>
</context>
<context>
    <name>StsVariableListModel</name>
    <message>
        <source>The entity [ %1 ] cannot be tabulated; drop one of its variables instead</source>
        <translation>The entity [ %1 ] cannot be tabulated; drop one of its variables instead</translation>
    </message>
</context>
<context>
    <name>StsView</name>
    <message>
        <source>Easy Table - View</source>
        <translation>Easy Table - View</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>View of </source>
        <translation>View of </translation>
    </message>
</context>
<context>
    <name>StsViewTableModel</name>
    <message>
        <source>Please, only variables belonging to the view level entity or above could be viewed</source>
        <translation>Only variables belonging to the view level entity or above can be viewed</translation>
    </message>
</context>
<context>
    <name>StylesTab</name>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Choose a table style file</source>
        <translation>Choose a table style file</translation>
    </message>
    <message>
        <source>Choose a graph style file</source>
        <translation>Choose a graph style file</translation>
    </message>
    <message>
        <source>Choose a map style file</source>
        <translation>Choose a map style file</translation>
    </message>
    <message>
        <source>Composition file to be used as the table style</source>
        <translation>Composition file to be used as the table style</translation>
    </message>
    <message>
        <source>Composition file to be used as the graph style for the table graph</source>
        <translation>Composition file to be used as the graph style for the table graph</translation>
    </message>
    <message>
        <source>Composition file to be used as the map style for the table map</source>
        <translation>Composition file to be used as the map style for the table map</translation>
    </message>
    <message>
        <source>The Table style file is optional, it sets the way the tables in the program will be formatted.</source>
        <translation>The Table style file is optional, it sets the way the tables in the program will be formatted.</translation>
    </message>
    <message>
        <source>The Graph style file is optional, it sets the way the table graphs in the program will be formatted.</source>
        <translation>The Graph style file is optional, it sets the way the table graphs in the program will be formatted.</translation>
    </message>
    <message>
        <source>The Map style file is optional, it sets the way the table maps in the program will be formatted. </source>
        <translation>The Map style file is optional, it sets the way the table maps in the program will be formatted. </translation>
    </message>
</context>
<context>
    <name>SumTab</name>
    <message>
        <source>Variable to be Summed</source>
        <translation>Variable to be Summed</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ] in the </source>
        <translation>Invalid variable name [ %1 ] in the </translation>
    </message>
    <message>
        <source>expression</source>
        <translation>expression</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Invalid variable name [ %1 ]</translation>
    </message>
    <message>
        <source>It is expected a variable from entities under [ %1 ]</source>
        <translation>A variable from the entities under [ %1 ] is expected</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>The variable was not found</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>Variables of type STRING cannot be used</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>You can write the expression here, or use the Expression Builder button to help you in writing it.In most cases the expression is just the name of a variable, for example, when you want to sum the income of the persons of each household.If this is the case (using a single variable), you can drag and drop it from the dictionary.You can also use the drag and drop if you are building the expression by yourself.</source>
        <translation>You can write the expression here, or use the Expression Builder button to help you in writing it. In most cases the expression is just the name of a variable, for example, when you want to sum the income of the persons of each household. If this is the case (using a single variable), you can drag and drop it from the dictionary. You can also use the drag and drop if you are building the expression by yourself.</translation>
    </message>
</context>
<context>
    <name>SwitchTab</name>
    <message>
        <source>Case</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>Build a switch expression</source>
        <translation>Build a switch expression</translation>
    </message>
    <message>
        <source>Code for ELSE value</source>
        <translation>Code for ELSE value</translation>
    </message>
    <message>
        <source>No valid elements in the SWITCH panel</source>
        <translation>No valid elements in the SWITCH panel</translation>
    </message>
    <message>
        <source>Invalid CASE clause in the SWITCH panel</source>
        <translation>Invalid CASE clause in the SWITCH panel</translation>
    </message>
    <message>
        <source>Invalid ASSING clause in the SWITCH panel</source>
        <translation>Invalid ASSIGN clause in the SWITCH panel</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Remove the selected element from the list</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Clear all elements in the list</translation>
    </message>
    <message>
        <source>ELSE</source>
        <translation>ELSE</translation>
    </message>
    <message>
        <source>Set ELSE value</source>
        <translation>Set ELSE value</translation>
    </message>
    <message>
        <source>Enter here the test and assignment clauses</source>
        <translation>Enter the test and assignment clauses here</translation>
    </message>
    <message>
        <source>The Expression Builder can help you in writing any expression.
It will call the expression builder form, where you will be able to write an expression using mainly the mouse point and click.</source>
        <translation>The Expression Builder can help you in writing any expression.
It will call the expression builder form, where you will be able to write an expression mainly by pointing and clicking with the mouse.</translation>
    </message>
    <message>
        <source>You can use a fall through value to assign all the incoming values that did not satisfy any INCASE expression. </source>
        <translation>You can use a fall-through value to assign all the incoming values that did not satisfy any CASE expression. </translation>
    </message>
    <message>
        <source>The SWITCH is a set of INCASE - ASSIGN combination clauses.
Each line in the grid is a SWITCH element, the first column is the INCASE expression, while the second column is the ASSIGN expression.
You can have as many lines as needed in a SWITCH command. You can add, remove or clear the entire SWITCH grid.
The INCASE expression works like a filter, if it is satisfied, the corresponding ASSIGN expression is executed. </source>
        <translation>The SWITCH is a set of CASE - ASSIGN clause pairs.
Each line in the grid is a SWITCH element, the first column is the CASE expression, while the second column is the ASSIGN expression.
You can have as many lines as needed in a SWITCH command. You can add, remove or clear the entire SWITCH grid.
The CASE expression works like a filter, if it is satisfied, the corresponding ASSIGN expression is executed. </translation>
    </message>
</context>
<context>
    <name>TabOpTab</name>
    <message>
        <source>Table Expression</source>
        <translation>Table Expression</translation>
    </message>
    <message>
        <source>Build a table expression</source>
        <translation>Build a table expression</translation>
    </message>
    <message>
        <source>Clear the table expression</source>
        <translation>Clear the table expression</translation>
    </message>
    <message>
        <source>Write the table expression or use the button to build one</source>
        <translation>Write the table expression or use the button to build one</translation>
    </message>
</context>
<context>
    <name>TabbedEditor</name>
    <message>
        <source>Auto indentation</source>
        <translation>Auto indentation</translation>
    </message>
    <message>
        <source>Apply to all open and future tabs?</source>
        <translation>Apply to all open and future tabs?</translation>
    </message>
    <message>
        <source>Word wrapping</source>
        <translation>Word wrapping</translation>
    </message>
    <message>
        <source>Apply to all tabs?</source>
        <translation>Apply to all tabs?</translation>
    </message>
    <message>
        <source>Font change</source>
        <translation>Font change</translation>
    </message>
</context>
<context>
    <name>TableAssistantWindow</name>
    <message>
        <source>TABLE Assistant_</source>
        <translation>TABLE Assistant </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Define filter</source>
        <translation>Define filter</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Set Presentation for the Table</source>
        <translation>Set Presentation for the Table</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Set Styles for the Table</source>
        <translation>Set Styles for the Table</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Set Save for the Table</source>
        <translation>Set Saving Options for the Table</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written between double quotes</source>
        <translation>The text [ %1 ] cannot be written between double quotes</translation>
    </message>
</context>
<context>
    <name>TableCentralWidget</name>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>New variable name</source>
        <translation>New variable name</translation>
    </message>
    <message>
        <source>As</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Define scheme</source>
        <translation>Define scheme</translation>
    </message>
    <message>
        <source>This field is optional, used to define the table name. It has to be an alphanumeric string,starting with a letter, no intervening blanks, nor special characters.It will identify the table in the output index to show the table results on the screen. It is also used if you need to refer to the table in another command.</source>
        <translation>This field is optional, used to define the table name. It has to be an alphanumeric string, starting with a letter, no intervening blanks, nor special characters. It will identify the table in the output index to show the table results on the screen. It is also used if you need to refer to the table in another command.</translation>
    </message>
    <message>
        <source>The Table Type determines how it will be calculated.This choice is the most important part of the definition. There are several methods to produce, the most common ones are the FREQUENCY and the AREALIST.All the table types but the AREALIST are indeed TABLES as in a crosstabulation, while the AREALIST is a list of cases. All the TABLEs (with the exception of the STATS type) are multidimensional (any number of dimensions from 1 to N).</source>
        <translation>The Table Type determines how it will be calculated. This choice is the most important part of the definition. There are several methods, the most common ones being FREQUENCY and AREALIST. All the table types but AREALIST are true tables as in a cross-tabulation, while the AREALIST is a list of cases. All the tables (with the exception of the STATS type) are multidimensional (any number of dimensions from 1 to N).</translation>
    </message>
    <message>
        <source>FREQUENCY - An absolute distribution produced by a crosstabulation of one or more variables, for example, SEX by LITERACY.</source>
        <translation>FREQUENCY - An absolute distribution produced by a cross-tabulation of one or more variables, for example, SEX by LITERACY.</translation>
    </message>
    <message>
        <source>AREALIST - A list of cases (observations) of an entity, with a column for each variable in the list.</source>
        <translation>AREALIST - A list of cases (observations) of an entity, with a column for each variable in the list.</translation>
    </message>
    <message>
        <source>AVERAGE - The average value of a quantitative variable, controlled by any number of variables (from 0 to N).</source>
        <translation>AVERAGE - The average value of a quantitative variable, controlled by any number of variables (from 0 to N).</translation>
    </message>
    <message>
        <source>MEDIAN - Same as AVERAGE, but calculating the Median.</source>
        <translation>MEDIAN - Same as AVERAGE, but calculating the Median.</translation>
    </message>
    <message>
        <source>SUM - Same as AVERAGE, but calculating the Sum.</source>
        <translation>SUM - Same as AVERAGE, but calculating the Sum.</translation>
    </message>
    <message>
        <source>MINIMUM - Same as SUM, but calculating the Minimum.</source>
        <translation>MINIMUM - Same as SUM, but calculating the Minimum.</translation>
    </message>
    <message>
        <source>MAXIMUM - Same as MINIMUM, but calculates the Maximum instead.</source>
        <translation>MAXIMUM - Same as MINIMUM, but calculates the Maximum instead.</translation>
    </message>
    <message>
        <source>STATS - A single dimension table with the most used statistics of a variable.</source>
        <translation>STATS - A single dimension table with the most used statistics of a variable.</translation>
    </message>
    <message>
        <source>GINI - Calculate the concentration Gini number of a quantitative variable, controlled or not by any other variables.</source>
        <translation>GINI - Calculate the Gini concentration coefficient of a quantitative variable, controlled or not by any other variables.</translation>
    </message>
    <message>
        <source>QUANTILE - Calculate the deciles, centiles, or any division of the variable value spectrum.</source>
        <translation>QUANTILE - Calculate the deciles, centiles, or any division of the variable value spectrum.</translation>
    </message>
    <message>
        <source>VIEW - A list of cases (observations) showing the variables of any entity (even the not selectable), for consulting purposes, cannot be exported.</source>
        <translation>VIEW - A list of cases (observations) showing the variables of any entity (even the non-selectable ones), for consultation only; it cannot be exported.</translation>
    </message>
    <message>
        <source>TABOP - Operates an expression composed of table names, operators and numeric constants.</source>
        <translation>TABOP - Evaluates an expression composed of table names, operators and numeric constants.</translation>
    </message>
    <message>
        <source>TABLIST - A list of previous one dimension tables, with a column for each table in the list.</source>
        <translation>TABLIST - A list of previously defined one-dimensional tables, with a column for each table in the list.</translation>
    </message>
</context>
<context>
    <name>TableListTableTab</name>
    <message>
        <source>Add a new item in the list</source>
        <translation>Add a new item in the list</translation>
    </message>
    <message>
        <source>Remove the selected item from the list</source>
        <translation>Remove the selected item from the list</translation>
    </message>
    <message>
        <source>Clear all items in the list</source>
        <translation>Clear all items in the list</translation>
    </message>
    <message>
        <source>Move the item up in the list</source>
        <translation>Move the item up in the list</translation>
    </message>
    <message>
        <source>Move the item down in the list</source>
        <translation>Move the item down in the list</translation>
    </message>
    <message>
        <source>Drag the tables you want to list from the Command Editor</source>
        <translation>Drag the tables you want to list from the Command Editor</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>There should have at least one element in the table list.</source>
        <translation>There should be at least one element in the table list.</translation>
    </message>
    <message>
        <source>tableName_%1</source>
        <translation>tableName_%1</translation>
    </message>
    <message>
        <source>The TABLELIST presents a list of tables, each column will show the values of a table in this tablelist.The tables in the list are referred by its table name, they must be previously defined in the program, and must have a single dimension.You can drag the table names from the Command Editor. You can combine frequencies, averages, medians, etc. Each one of the categories of the variables referred by the tables in the list will be a line in the output. </source>
        <translation>The TABLIST presents a list of tables; each column shows the values of one table of the list. The tables in the list are referred to by their table names, they must be previously defined in the program, and must have a single dimension. You can drag the table names from the Command Editor. You can combine frequencies, averages, medians, etc. Each one of the categories of the variables referred to by the tables in the list will be a line in the output. </translation>
    </message>
</context>
<context>
    <name>TableStyleTab</name>
    <message>
        <source>table style file</source>
        <translation>table style file</translation>
    </message>
    <message>
        <source>Use Default Table Style</source>
        <translation>Use Default Table Style</translation>
    </message>
    <message>
        <source>Use the table style default when producing a table</source>
        <translation>Use the default table style when producing a table</translation>
    </message>
    <message>
        <source>Table Style Files</source>
        <translation>Table Style Files</translation>
    </message>
</context>
<context>
    <name>TableStylesButtonMenu</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>New table style</source>
        <translation>New table style</translation>
    </message>
    <message>
        <source>Open table style</source>
        <translation>Open table style</translation>
    </message>
</context>
<context>
    <name>TablesPage</name>
    <message>
        <source>Separator:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrophe</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Show codes and labels</source>
        <translation>Show codes and labels</translation>
    </message>
    <message>
        <source>Show both codes and labels in the table categories</source>
        <translation>Show both codes and labels in the table categories</translation>
    </message>
    <message>
        <source>Total on first row and column</source>
        <translation>Total on first row and column</translation>
    </message>
    <message>
        <source>Normally the table totals are presented below the last row and after the last column</source>
        <translation>Normally the table totals are presented below the last row and after the last column</translation>
    </message>
    <message>
        <source>Omit missing values</source>
        <translation>Omit missing values</translation>
    </message>
    <message>
        <source>Do not show the missing and not applicable information in the tables</source>
        <translation>Do not show the missing and not applicable information in the tables</translation>
    </message>
    <message>
        <source>Omit Summary</source>
        <translation>Omit Summary</translation>
    </message>
    <message>
        <source>In an Areabreak, do not present the Total Summary</source>
        <translation>In an area break, do not present the total summary</translation>
    </message>
    <message>
        <source>Omit Title</source>
        <translation>Omit Title</translation>
    </message>
    <message>
        <source>Do not show the table title elements</source>
        <translation>Do not show the table title elements</translation>
    </message>
    <message>
        <source>Arealist and View</source>
        <translation>Area List and View</translation>
    </message>
    <message>
        <source>Maximum Number of Cases</source>
        <translation>Maximum Number of Cases</translation>
    </message>
    <message>
        <source>Maximum number of rows to be shown in an Arealist or View</source>
        <translation>Maximum number of rows to be shown in an area list or view</translation>
    </message>
    <message>
        <source>Decimal Point Presentation</source>
        <translation>Decimal Point Presentation</translation>
    </message>
    <message>
        <source>Choose the default presentation for the decimal point in the real values</source>
        <translation>Choose the default presentation for the decimal point in the real values</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Windows default</translation>
    </message>
    <message>
        <source>Decimal point is a period</source>
        <translation>Decimal point is a period</translation>
    </message>
    <message>
        <source>Decimal point is a comma</source>
        <translation>Decimal point is a comma</translation>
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
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Dictionary Loaded</source>
        <translation>Dictionary Loaded</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Invalid Dictionary</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Error validating Dictionary:</translation>
    </message>
    <message>
        <source>Dictionary has been modified. Save modifications?</source>
        <translation>Dictionary has been modified. Save modifications?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>The dictionary could not be written to [%1].</source>
        <translation>The dictionary could not be written to [%1].</translation>
    </message>
</context>
<context>
    <name>TfrmProject</name>
    <message>
        <source>The selected project file does not exist.</source>
        <translation>The selected project file does not exist.</translation>
    </message>
    <message>
        <source>The selected file is an empty json file.</source>
        <translation>The selected file is an empty JSON file.</translation>
    </message>
    <message>
        <source>The selected file is not defined as project.</source>
        <translation>The selected file is not defined as project.</translation>
    </message>
    <message>
        <source>The file structure is wrong and it does not define a project.</source>
        <translation>The file structure is wrong and it does not define a project.</translation>
    </message>
    <message>
        <source>Please, verify the json file structure.</source>
        <translation>Please check the structure of the JSON file.</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1 at line %2, column %3.</source>
        <translation>The selected file is not valid JSON: %1 at line %2, column %3.</translation>
    </message>
    <message>
        <source>the project schema cannot be loaded</source>
        <translation>the project schema cannot be loaded</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>it cannot be opened: %1</translation>
    </message>
    <message>
        <source>it declares a document type (DTD) with its own entities, which a project never holds; such entities could read other files or grow without end, so the file is not read</source>
        <translation>it declares a document type (DTD) with its own entities, which a project never holds; such entities could read other files or grow without end, so the file is not read</translation>
    </message>
    <message>
        <source>it is not a project of this format: %1</source>
        <translation>it is not a project of this format: %1</translation>
    </message>
    <message>
        <source>it holds no project element</source>
        <translation>it holds no project element</translation>
    </message>
</context>
<context>
    <name>TfrmProperties</name>
    <message>
        <source>Entity Properties</source>
        <translation>Entity Properties</translation>
    </message>
    <message>
        <source>Variable Properties</source>
        <translation>Variable Properties</translation>
    </message>
    <message>
        <source>Add a new row in the category table</source>
        <translation>Add a new row in the category table</translation>
    </message>
    <message>
        <source>Copy the category table of the variable</source>
        <translation>Copy the category table of the variable</translation>
    </message>
    <message>
        <source>Paste the category table copied from another variable into the current one.</source>
        <translation>Paste the category table copied from another variable into the current one.</translation>
    </message>
    <message>
        <source>Remove the active row form the category table</source>
        <translation>Remove the active row from the category table</translation>
    </message>
    <message>
        <source>Clear all information in the category table</source>
        <translation>Clear all information in the category table</translation>
    </message>
</context>
<context>
    <name>TreeViewContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Quick View</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Selectable</source>
        <translation>Selectable</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Hide All Variables</source>
        <translation>Hide All Variables</translation>
    </message>
    <message>
        <source>Unhide All Variables</source>
        <translation>Show All Variables</translation>
    </message>
</context>
<context>
    <name>UtilMaps</name>
    <message>
        <source>Equal Intervals</source>
        <translation>Equal Intervals</translation>
    </message>
    <message>
        <source>Quantiles</source>
        <translation>Quantiles</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Unique Values</translation>
    </message>
    <message>
        <source>Minority</source>
        <translation>Minority</translation>
    </message>
    <message>
        <source>Majority</source>
        <translation>Majority</translation>
    </message>
    <message>
        <source>Majority weight</source>
        <translation>Majority weight</translation>
    </message>
    <message>
        <source>Weight difference</source>
        <translation>Weight difference</translation>
    </message>
    <message>
        <source>Absolute difference</source>
        <translation>Absolute difference</translation>
    </message>
    <message>
        <source>Minority percentage</source>
        <translation>Minority percentage</translation>
    </message>
    <message>
        <source>Select at least one dictionary</source>
        <translation>Select at least one dictionary</translation>
    </message>
    <message>
        <source>The program gave no output</source>
        <translation>The program gave no output</translation>
    </message>
</context>
<context>
    <name>VariableDetails</name>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Serch for the input data file</source>
        <translation>Search for the input data file</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>VariablesContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Quick View</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Mark hidden</source>
        <translation>Mark as hidden</translation>
    </message>
    <message>
        <source>Unmark hidden</source>
        <translation>Unmark as hidden</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Group Name</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Blank</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Fecundity</source>
        <translation>Fecundity</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Item variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Item variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Error %s sending event</translation>
    </message>
    <message>
        <source>Confirmation screen</source>
        <translation>Confirmation screen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variable(s)?</source>
        <translation>Are you sure you want to delete the variable(s)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Statistics variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Statistics variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: View variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: View variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Mark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Mark as hidden variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Unmark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Unmark as hidden variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group Frequency variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Group Frequency variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group Statisitcs variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Group Statistics variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group View variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Group View variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group Mark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Group Mark as hidden variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group unmark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Group unmark as hidden variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Blank variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Blank variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Basic variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Basic variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Education variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Education variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Fecundity variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Fecundity variable context menu &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Work variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;Under construction: Work variable context menu &lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ViewTableTab</name>
    <message>
        <source>View Level</source>
        <translation>View Level</translation>
    </message>
    <message>
        <source>Define the Entity for the View</source>
        <translation>Define the Entity for the View</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Clear the variables list</source>
        <translation>Clear the variables list</translation>
    </message>
    <message>
        <source>DragDrop variables from the Dictionary or the Command Editor</source>
        <translation>Drag and drop variables from the Dictionary or the Command Editor</translation>
    </message>
    <message>
        <source>Table requires at least one variable in the Variable list</source>
        <translation>Table requires at least one variable in the Variable list</translation>
    </message>
    <message>
        <source>Drag and drop the variables you want to view; the list needs at least one of them. The variables should belong to the view level entity or above</source>
        <translation>Drag and drop the variables you want to view; the list needs at least one of them. The variables should belong to the view level entity or above</translation>
    </message>
    <message>
        <source>You have to choose the entity for the VIEW.Only variables belonging to this entity could be viewed.</source>
        <translation>You have to choose the entity for the VIEW. Only variables belonging to this entity can be viewed.</translation>
    </message>
</context>
<context>
    <name>VorProjectFeature</name>
    <message>
        <source>Load Last Program</source>
        <translation>Load Last Program</translation>
    </message>
    <message>
        <source>Load the last used program when loading the project</source>
        <translation>Load the last used program when loading the project</translation>
    </message>
    <message>
        <source>Add a new row to the %1 directory table</source>
        <translation>Add a new row to the %1 directory table</translation>
    </message>
    <message>
        <source>Locate a directory for the active row in the %1 directory table</source>
        <translation>Locate a directory for the active row in the %1 directory table</translation>
    </message>
    <message>
        <source>Call the Expression Builder to help in writting the Filter expression</source>
        <translation>Call the Expression Builder to help in writing the filter expression</translation>
    </message>
    <message>
        <source>Remove the active row from the %1 directory table</source>
        <translation>Remove the active row from the %1 directory table</translation>
    </message>
    <message>
        <source>Clear all information in the %1 directory table</source>
        <translation>Clear all information in the %1 directory table</translation>
    </message>
    <message>
        <source>Move the entry up in the list</source>
        <translation>Move the entry up in the list</translation>
    </message>
    <message>
        <source>Move the entry down in the list</source>
        <translation>Move the entry down in the list</translation>
    </message>
    <message>
        <source>Edit the entry</source>
        <translation>Edit the entry</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Label (free text) and location of %1 to be associated with the project</source>
        <translation>Label (free text) and location of %1 to be associated with the project</translation>
    </message>
    <message>
        <source>Use Default Selection</source>
        <translation>Use Default Selection</translation>
    </message>
    <message>
        <source>Use the default selection when calling a new program or the Easies</source>
        <translation>Use the default selection when calling a new program or an Easy Table</translation>
    </message>
    <message>
        <source>Default Selection</source>
        <translation>Default Selection</translation>
    </message>
    <message>
        <source>Default selection to be used when calling a new program or the Easies</source>
        <translation>Default selection to be used when calling a new program or an Easy Table</translation>
    </message>
    <message>
        <source>Locate a selection file to be used as the project&apos;s default selection</source>
        <translation>Locate a selection file to be used as the project&apos;s default selection</translation>
    </message>
    <message>
        <source>Table Style Default</source>
        <translation>Default Table Style</translation>
    </message>
    <message>
        <source>The input directory is not valid</source>
        <translation>The input directory is not valid</translation>
    </message>
    <message>
        <source>The maximum elements number has been reached</source>
        <translation>The maximum number of elements has been reached</translation>
    </message>
    <message>
        <source>Please, you have to input first the reference field before locating a file</source>
        <translation>Please fill in the reference field before locating a file</translation>
    </message>
    <message>
        <source>Please, you have to input first a working directory in general tab before locating a file</source>
        <translation>Please enter a working directory in the General tab before locating a file</translation>
    </message>
    <message>
        <source>Locate the proper directory</source>
        <translation>Locate the proper directory</translation>
    </message>
    <message>
        <source>The reference and location data table of %1 is incomplete</source>
        <translation>The reference and location data table of %1 is incomplete</translation>
    </message>
</context>
<context>
    <name>VorProjectModel</name>
    <message>
        <source>Save VorX Project file</source>
        <translation>Save VorX Project file</translation>
    </message>
    <message>
        <source>VorX Project </source>
        <translation>VorX Project </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>The file %1 already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>VorVariablesTableView</name>
    <message>
        <source>Filter...</source>
        <translation>Filter...</translation>
    </message>
    <message>
        <source>Enter a filter term, you can filter by name, alias, group, label or tag</source>
        <translation>Enter a filter term; you can filter by name, alias, group, label or tag</translation>
    </message>
    <message>
        <source>Confirmation screen</source>
        <translation>Confirmation screen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variable(s)?</source>
        <translation>Are you sure you want to delete the variable(s)?</translation>
    </message>
    <message>
        <source>Under construction: whether a variable can be deleted, and how, is still to be settled</source>
        <translation>Under construction: whether a variable can be deleted, and how, is still to be settled</translation>
    </message>
</context>
<context>
    <name>VortabMapAnalysis</name>
    <message>
        <source>It is not possible to map the data, because the layer map and the selected entity are not related.</source>
        <translation>It is not possible to map the data, because the layer map and the selected entity are not related.</translation>
    </message>
    <message>
        <source>Please, change the vortab map configuration or select another layer map.</source>
        <translation>Please change the Vortab map configuration or select another layer map.</translation>
    </message>
    <message>
        <source>It is not possible to map the data, because the layer map and the results are not related.</source>
        <translation>It is not possible to map the data, because the layer map and the results are not related.</translation>
    </message>
    <message>
        <source>Please, change the vortab map configuration, the output results or select another layer map.</source>
        <translation>Please change the Vortab map configuration or the output results, or select another layer map.</translation>
    </message>
    <message>
        <source>Layer attributes</source>
        <translation>Layer attributes</translation>
    </message>
    <message>
        <source>Configured Entity</source>
        <translation>Configured Entity</translation>
    </message>
    <message>
        <source>Vortab Analysis</source>
        <translation>Vortab Analysis</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>Define the group you want to map.</source>
        <translation>Define the group you want to map.</translation>
    </message>
    <message>
        <source>Define the classification type you want to use.</source>
        <translation>Define the classification type you want to use.</translation>
    </message>
    <message>
        <source>Define the field you want to map.</source>
        <translation>Define the field you want to map.</translation>
    </message>
</context>
<context>
    <name>VortabMapConfig</name>
    <message>
        <source>Join Database and Map</source>
        <translation>Join Database and Map</translation>
    </message>
    <message>
        <source>Links to Vortab Database</source>
        <translation>Links to Vortab Database</translation>
    </message>
    <message>
        <source>Map Key</source>
        <translation>Map Key</translation>
    </message>
    <message>
        <source>Vortab Entity</source>
        <translation>Vortab Entity</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>VortabxSelectorFile</name>
    <message>
        <source>VorX File Selection</source>
        <translation>VorX File Selection</translation>
    </message>
    <message>
        <source>Filename field must not be blank in order to save a file</source>
        <translation>The file name field must not be blank to save a file</translation>
    </message>
    <message>
        <source>The File Name field must contain a file</source>
        <translation>The File Name field must contain a file</translation>
    </message>
    <message>
        <source>Filename field must not be blank in order to be preview</source>
        <translation>The file name field must not be blank to preview a file</translation>
    </message>
    <message>
        <source>The file is corrupt and can not be read</source>
        <translation>The file is corrupt and cannot be read</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>VorX Selection Files (*.json)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directories</translation>
    </message>
    <message>
        <source>Choose the directory from which you want to select the file</source>
        <translation>Choose the directory from which you want to select the file</translation>
    </message>
    <message>
        <source>Click in the file you want to select (or double click to load it directly)</source>
        <translation>Click the file you want to select (or double-click to load it directly)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Type the file name or use the Outside Project button</source>
        <translation>Type the file name or use the Outside Project button</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Accept the selection</source>
        <translation>Accept the selection</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancel the selection</source>
        <translation>Cancel the selection</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Preview the file contents</source>
        <translation>Preview the file contents</translation>
    </message>
    <message>
        <source>Outside Project</source>
        <translation>Outside Project</translation>
    </message>
    <message>
        <source>Select a file which is not stored in one of the project directories</source>
        <translation>Select a file which is not stored in one of the project directories</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Locate Selection files</translation>
    </message>
    <message>
        <source>Locate Program Files</source>
        <translation>Locate Program Files</translation>
    </message>
    <message>
        <source>VorX Program Files (*.spc)</source>
        <translation>VorX Program Files (*.spc)</translation>
    </message>
    <message>
        <source>Locate Map Files</source>
        <translation>Locate Map Files</translation>
    </message>
    <message>
        <source>VorX Map Files (*.json)</source>
        <translation>VorX Map Files (*.json)</translation>
    </message>
    <message>
        <source>Locate Selection Files</source>
        <translation>Locate Selection Files</translation>
    </message>
    <message>
        <source>Locate Map files</source>
        <translation>Locate Map files</translation>
    </message>
    <message>
        <source>Locate Execute files</source>
        <translation>Locate Execute files</translation>
    </message>
</context>
<context>
    <name>WdEntityProperties</name>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Code Variable</source>
        <translation>Code Variable</translation>
    </message>
    <message>
        <source>Geo Code Size</source>
        <translation>Geo Code Size</translation>
    </message>
    <message>
        <source>Is Selectable</source>
        <translation>Is Selectable</translation>
    </message>
    <message>
        <source>Label Variable</source>
        <translation>Label Variable</translation>
    </message>
    <message>
        <source>Weight Variable</source>
        <translation>Weight Variable</translation>
    </message>
    <message>
        <source>Total Count</source>
        <translation>Total Count</translation>
    </message>
    <message>
        <source>Is Virtual</source>
        <translation>Is Virtual</translation>
    </message>
    <message>
        <source>Pointer File</source>
        <translation>Pointer File</translation>
    </message>
    <message>
        <source>Found on Disk</source>
        <translation>Found on Disk</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>SensitiveEntity</source>
        <translation>Sensitive Entity</translation>
    </message>
</context>
<context>
    <name>WdVariableProperties</name>
    <message>
        <source>Variable Label</source>
        <translation>Variable Label</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Variable Categories</source>
        <translation>Variable Categories</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Sensitive Variable</source>
        <translation>Sensitive Variable</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>No applicable</source>
        <translation>Not applicable</translation>
    </message>
    <message>
        <source>Missing value</source>
        <translation>Missing value</translation>
    </message>
    <message>
        <source>Vortab native file format</source>
        <translation>Vortab native file format</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Found on Disk</source>
        <translation>Found on Disk</translation>
    </message>
    <message>
        <source>Technical Spec.</source>
        <translation>Technical Spec.</translation>
    </message>
</context>
<context>
    <name>WeightAssistantWidget</name>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Set weight</source>
        <translation>Set weight</translation>
    </message>
    <message>
        <source>Build a weight expression</source>
        <translation>Build a weight expression</translation>
    </message>
    <message>
        <source>Clear the weight expression</source>
        <translation>Clear the weight expression</translation>
    </message>
    <message>
        <source>Write the weight expression or use the button to build one</source>
        <translation>Write the weight expression or use the button to build one</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Invalid variable name [ %1 ]</translation>
    </message>
    <message>
        <source> in the [WEIGHT] expression
</source>
        <translation> in the [WEIGHT] expression
</translation>
    </message>
    <message>
        <source>It is expected a variable from entities over [ %1 ]</source>
        <translation>A variable from the entities over [ %1 ] is expected</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>The variable was not found</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String as weight</source>
        <translation>Variables of type STRING cannot be used as weight</translation>
    </message>
    <message>
        <source>This field is used when you need to add a weight in your calculations, for example, in sample surveys, and the database was not defined as having an automatic weighting (or this option is not active in Preferences).In most cases the expression is the name of a single variable (the weighting variable), which can be stated by dragging and dropping it from the dictionary, or writing it directly. </source>
        <translation>This field is used when you need to add a weight in your calculations, for example, in sample surveys, and the database was not defined with automatic weighting (or this option is not active in Preferences). In most cases the expression is the name of a single variable (the weighting variable), which can be stated by dragging and dropping it from the dictionary, or writing it directly. </translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Tile vertical</source>
        <translation>Tile vertical</translation>
    </message>
    <message>
        <source>Tile horizontal</source>
        <translation>Tile horizontal</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Minimize All</source>
        <translation>Minimize All</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Arrange Icons</translation>
    </message>
</context>
<context>
    <name>XmlDicxDictionary</name>
    <message>
        <source>Error by opening the dictionary file</source>
        <translation>Error opening the dictionary file</translation>
    </message>
    <message>
        <source>Error opening dictionary [%1]</source>
        <translation>Error opening dictionary [%1]</translation>
    </message>
    <message>
        <source>The files relocation for *.dicx files is not yet supported in VorX</source>
        <translation>Relocating the files of *.dicx dictionaries is not supported in VorX yet</translation>
    </message>
</context>
<context>
    <name>XmlDicxFileItem</name>
    <message>
        <source>File [%2] not found</source>
        <translation>File [%2] not found</translation>
    </message>
    <message>
        <source>Do you want to located?</source>
        <translation>Do you want to locate it?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>sortOrderForm</name>
    <message>
        <source>Vraiables order</source>
        <translation>Variables order</translation>
    </message>
    <message>
        <source>Change order</source>
        <translation>Change order</translation>
    </message>
    <message>
        <source>Orden</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
</context>
<context>
    <name>tableStyleForm</name>
    <message>
        <source>Variables order</source>
        <translation>Variables order</translation>
    </message>
    <message>
        <source>Zeros</source>
        <translation>Zeros</translation>
    </message>
    <message>
        <source>Default Report</source>
        <translation>Default Report</translation>
    </message>
    <message>
        <source>Change order</source>
        <translation>Change order</translation>
    </message>
</context>
</TS>
