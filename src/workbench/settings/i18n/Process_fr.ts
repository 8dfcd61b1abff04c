<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Default Size</source>
        <translation>Taille par défaut</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Default size for a string variable if it was not informed</source>
        <translation>Taille par défaut d&apos;une variable texte non renseignée</translation>
    </message>
    <message>
        <source>Quantiles</source>
        <translation>Quantiles</translation>
    </message>
    <message>
        <source>Default Clases</source>
        <translation>Classes par défaut</translation>
    </message>
    <message>
        <source>Default number of clases for the Quantiles, Deciles, Percentiles, etc</source>
        <translation>Nombre de classes par défaut des quantiles, déciles, centiles, etc.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Détaillé</translation>
    </message>
    <message>
        <source>Do not show empty clases</source>
        <translation>Ne pas afficher les classes vides</translation>
    </message>
    <message>
        <source>Classes with not cases will no be shown in the output</source>
        <translation>Les classes sans cas ne sont pas affichées dans la sortie</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Table de correspondance</translation>
    </message>
    <message>
        <source>Lookup Separator</source>
        <translation>Séparateur de la table de correspondance</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semi colon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Deux-points</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message>
        <source>Upper limit for the Random calculation range</source>
        <translation>Limite supérieure de l&apos;intervalle du tirage aléatoire</translation>
    </message>
    <message>
        <source>Define the interval into which the random number will be generated for each case</source>
        <translation>Définissez l&apos;intervalle du nombre aléatoire tiré pour chaque cas</translation>
    </message>
    <message>
        <source>Systematic number of cases to be selected</source>
        <translation>Pas systématique des cas à sélectionner</translation>
    </message>
    <message>
        <source>One out of each number of cases will be set as true</source>
        <translation>Un cas sur ce nombre est marqué comme vrai</translation>
    </message>
</context>
<context>
    <name>AdvancedTab</name>
    <message>
        <source>Like variable</source>
        <translation>Variable semblable</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valeur par défaut</translation>
    </message>
    <message>
        <source>Assign Missing</source>
        <translation>Affecter manquant</translation>
    </message>
    <message>
        <source>Assign Not Applicable</source>
        <translation>Affecter non applicable</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Sensible</translation>
    </message>
    <message>
        <source>Sensitive limit</source>
        <translation>Limite de sensibilité</translation>
    </message>
    <message>
        <source>Copy all the attributes from the liked variable</source>
        <translation>Copier tous les attributs de la variable semblable</translation>
    </message>
    <message>
        <source>Value to be assumed if definition were not finalized for the case</source>
        <translation>Valeur retenue si la définition n&apos;a pas abouti pour le cas</translation>
    </message>
    <message>
        <source>Value to be assumed if defined value is missing</source>
        <translation>Valeur retenue si la valeur définie est manquante</translation>
    </message>
    <message>
        <source>Value assumed if defined value is not applicable</source>
        <translation>Valeur retenue si la valeur définie est non applicable</translation>
    </message>
    <message>
        <source>Sensitives variables are shown in the results only when they have more than a predefined number of cases</source>
        <translation>Les variables sensibles ne sont affichées dans les résultats que si elles comptent plus d&apos;un nombre prédéfini de cas</translation>
    </message>
    <message>
        <source>This field should be used to define a default value in case the calculation does not provide a valid value for the variable.
For example, if the define has a filter and no observation satisfies the filter, the variable will receive the default value.
For numeric variables, if no default value is defined, the default is zero.  </source>
        <translation>Ce champ sert à définir une valeur par défaut au cas où le calcul ne fournit pas de valeur valide pour la variable.
Par exemple, si la définition comporte un filtre et qu&apos;aucune observation ne satisfait ce filtre, la variable reçoit la valeur par défaut.
Pour les variables numériques, si aucune valeur par défaut n&apos;est définie, la valeur par défaut est zéro.  </translation>
    </message>
    <message>
        <source>You can copy the characteristics from a variable in the dictionary or a previously defined variable instead of having to define them one by one.
Just define the characteristics that are different from the liked variable.
You can write the name of the liked variable or drag and drop it from the dictionary or the Command Editor. </source>
        <translation>Vous pouvez copier les caractéristiques d&apos;une variable du dictionnaire ou d&apos;une variable définie auparavant au lieu de les définir une par une.
Définissez seulement les caractéristiques qui diffèrent de la variable semblable.
Vous pouvez écrire le nom de la variable semblable ou le glisser-déposer depuis le dictionnaire ou l&apos;éditeur de commandes. </translation>
    </message>
    <message>
        <source>This field is used to assign to the variable when the expression that calculates it returns a MISSING value.
For example, the expression is PERSON.AGE + 30 and AGE has a missing value for a particular observation (the person did not inform the age).
The expression result will be a missing concept, thus, the defined variable will receive the value informed on this field.  </source>
        <translation>Ce champ sert à affecter une valeur à la variable quand l&apos;expression qui la calcule renvoie une valeur MISSING.
Par exemple, l&apos;expression est PERSON.AGE + 30 et AGE a une valeur manquante pour une observation donnée (la personne n&apos;a pas indiqué son âge).
Le résultat de l&apos;expression est alors manquant ; la variable définie reçoit donc la valeur indiquée dans ce champ.  </translation>
    </message>
    <message>
        <source>This field is used to assign to the variable when the expression that calculates it returns a NOTAPPLICABLE value.
For example, the expression is something like PERSON.TOTCHILD &gt; 1 and TOTCHILD for a particular observation does nor apply (it is not a female).
The expression result will be a not applicable concept, thus, the defined variable will receive the value informed on this field.</source>
        <translation>Ce champ sert à affecter une valeur à la variable quand l&apos;expression qui la calcule renvoie une valeur NOTAPPLICABLE.
Par exemple, l&apos;expression ressemble à PERSON.TOTCHILD &gt; 1 et TOTCHILD ne s&apos;applique pas à une observation donnée (ce n&apos;est pas une femme).
Le résultat de l&apos;expression est alors non applicable ; la variable définie reçoit donc la valeur indiquée dans ce champ.</translation>
    </message>
</context>
<context>
    <name>AppProperties</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Discard any changes, if any, and return to the main form</source>
        <translation>Abandonner les éventuelles modifications et revenir à la fenêtre principale</translation>
    </message>
</context>
<context>
    <name>AreaListTableTab</name>
    <message>
        <source>Output Level</source>
        <translation>Niveau de sortie</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Retirer l&apos;élément sélectionné de la liste</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Effacer tous les éléments de la liste</translation>
    </message>
    <message>
        <source>Move the item up in the list</source>
        <translation>Monter l&apos;élément dans la liste</translation>
    </message>
    <message>
        <source>Move the item down in the list</source>
        <translation>Descendre l&apos;élément dans la liste</translation>
    </message>
    <message>
        <source>DragDrop variables from the Dictionary or the Command Editor</source>
        <translation>Glissez des variables depuis le dictionnaire ou l&apos;éditeur de commandes</translation>
    </message>
    <message>
        <source>Sort Specifications</source>
        <translation>Spécifications de tri</translation>
    </message>
    <message>
        <source>Define scheme</source>
        <translation>Schéma de définition</translation>
    </message>
    <message>
        <source>There should have at least one element in the arealist</source>
        <translation>Il doit y avoir au moins un élément dans l&apos;arealist</translation>
    </message>
    <message>
        <source>Asc</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
</context>
<context>
    <name>AssistantTableListModel</name>
    <message>
        <source>Please, only variables belonging to the view level entity or above could be viewed</source>
        <translation>Seules les variables de l&apos;entité du niveau de vue ou des entités supérieures peuvent être vues</translation>
    </message>
</context>
<context>
    <name>AverageTab</name>
    <message>
        <source>Expression to Calculate the Average</source>
        <translation>Expression pour calculer la moyenne</translation>
    </message>
</context>
<context>
    <name>BasisAssistantWindow</name>
    <message>
        <source>Main Window</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Accept the changes end return to the Command Editor</source>
        <translation>Accepter les modifications et revenir à l&apos;éditeur de commandes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel the changes and return to the Command Editor</source>
        <translation>Annuler les modifications et revenir à l&apos;éditeur de commandes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>By Steps</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Activate step by step</source>
        <translation>Activer le pas à pas</translation>
    </message>
    <message>
        <source>There is no open dictionary</source>
        <translation>Aucun dictionnaire n&apos;est ouvert</translation>
    </message>
    <message>
        <source>Saving is under construction</source>
        <translation>L&apos;enregistrement est en construction</translation>
    </message>
</context>
<context>
    <name>Classification</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Classification:</source>
        <translation>Classification :</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Couleurs :</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Sans données</translation>
    </message>
    <message>
        <source>Classes:</source>
        <translation>Classes :</translation>
    </message>
    <message>
        <source>Classify</source>
        <translation>Classer</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>The classification algorithm is not yet implement</source>
        <translation>L&apos;algorithme de classification n&apos;est pas encore implémenté</translation>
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
        <translation>Effacer les variables sélectionnées</translation>
    </message>
    <message>
        <source>DragDrop variables from the Dictionary or the Command Editor</source>
        <translation>Glissez des variables depuis le dictionnaire ou l&apos;éditeur de commandes</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Clear the weight expression</source>
        <translation>Effacer l&apos;expression de pondération</translation>
    </message>
    <message>
        <source>Write the weight expression or use the button to build one</source>
        <translation>Écrivez l&apos;expression de pondération ou utilisez le bouton pour la construire</translation>
    </message>
    <message>
        <source>Table requires at least one variable in the Variable list</source>
        <translation>Le tableau exige au moins une variable dans la liste des variables</translation>
    </message>
    <message>
        <source>BY</source>
        <translation>BY</translation>
    </message>
    <message>
        <source>Each of these boxes represent a table dimension.On this Assistant the tables can have up to six dimensions because of space limitations in the screen, but in the Command Editor the number of dimensions of a table is limitless.You can drag variable names to these lists from the dictionary or from the Command Editor.You can also move variables from one list to the others, by dragging them. </source>
        <translation>Chacune de ces listes représente une dimension du tableau. Dans cet assistant, les tableaux peuvent avoir jusqu&apos;à six dimensions, faute de place à l&apos;écran, mais dans l&apos;éditeur de commandes le nombre de dimensions d&apos;un tableau est illimité. Vous pouvez glisser des noms de variables dans ces listes depuis le dictionnaire ou l&apos;éditeur de commandes. Vous pouvez aussi déplacer des variables d&apos;une liste à l&apos;autre en les glissant. </translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tableaux</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
</context>
<context>
    <name>CountTab</name>
    <message>
        <source>Entity to be Counted</source>
        <translation>Entité à compter</translation>
    </message>
    <message>
        <source>Choose the entity to be Counted</source>
        <translation>Choisissez l&apos;entité à compter</translation>
    </message>
    <message>
        <source>This is the entity that will have its elements counted, and the result will be stored in the defined variable. This entity has to be at a lower level of the defined variable. For example, if you want to count persons in the counties, COUNTY is the entity of the defined variable and PERSON is the entity to be counted.</source>
        <translation>C&apos;est l&apos;entité dont les éléments sont comptés ; le résultat est stocké dans la variable définie. Cette entité doit être à un niveau inférieur à celui de la variable définie. Par exemple, pour compter les personnes des comtés, COUNTY est l&apos;entité de la variable définie et PERSON l&apos;entité à compter.</translation>
    </message>
</context>
<context>
    <name>DataFileBox</name>
    <message>
        <source>Is found on disk</source>
        <translation>Présent sur le disque</translation>
    </message>
    <message>
        <source>Input data file for the loading process</source>
        <translation>Fichier de données d&apos;entrée du chargement</translation>
    </message>
</context>
<context>
    <name>DefineAssistantWindow</name>
    <message>
        <source>DEFINE Assistant_</source>
        <translation>Assistant DEFINE_</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Define ranges</source>
        <translation>Définir les plages</translation>
    </message>
    <message>
        <source>Save Panel</source>
        <translation>Panneau d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Show the save panel</source>
        <translation>Afficher le panneau d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Define filter</source>
        <translation>Définir le filtre</translation>
    </message>
    <message>
        <source>Show the advanced panel</source>
        <translation>Afficher le panneau avancé</translation>
    </message>
    <message>
        <source>Show the documentation panel</source>
        <translation>Afficher le panneau de documentation</translation>
    </message>
    <message>
        <source>Variable must have a name</source>
        <translation>La variable doit avoir un nom</translation>
    </message>
    <message>
        <source>Invalid Entity</source>
        <translation>Entité non valide</translation>
    </message>
    <message>
        <source>Entity to be processed in the [%1] panel is invalid</source>
        <translation>L&apos;entité à traiter dans le panneau [%1] n&apos;est pas valide</translation>
    </message>
    <message>
        <source>No valid elements in the Range panel</source>
        <translation>Aucun élément valide dans le panneau des plages</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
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
        <translation>Comptage</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Recode</source>
        <translation>Recodage</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Échantillon</translation>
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
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>A variable might have a range, that is, an interval (or intervals) of accepted values.
For example, the ranges 1-3 9-9 mean that the new defined variable will accept only the values 1,2,3 or 9.
Values outside the ranges will be assigned to a &apos;missing&apos; value.
The RANGE clause is optional, but a variable with no range cannot display its categories in a frequency, nor be used in the column of a two dimension table.
Use the Range buttom to enable (or disable) the Range tab and go there to define the RANGE clause.</source>
        <translation>Une variable peut avoir une plage, c&apos;est-à-dire un intervalle (ou des intervalles) de valeurs acceptées.
Par exemple, les plages 1-3 9-9 signifient que la nouvelle variable définie n&apos;accepte que les valeurs 1, 2, 3 ou 9.
Les valeurs hors des plages reçoivent une valeur « manquante ».
La clause RANGE est facultative, mais une variable sans plage ne peut ni afficher ses catégories dans une fréquence, ni servir de colonne dans un tableau à deux dimensions.
Utilisez le bouton Plage pour activer (ou désactiver) l&apos;onglet Plage, puis allez-y pour définir la clause RANGE.</translation>
    </message>
    <message>
        <source>The new variable can be saved in the database, to be used later by other programs.
Variables with no SAVE clause are temporary, and they will be available only during the program execution.
Use the Save buttom to enable (or disable) the Save tab, to specify the saving parameters.
The SAVE clause is optional.</source>
        <translation>La nouvelle variable peut être enregistrée dans la base de données pour être utilisée plus tard par d&apos;autres programmes.
Les variables sans clause SAVE sont temporaires : elles ne sont disponibles que pendant l&apos;exécution du programme.
Utilisez le bouton Enregistrer pour activer (ou désactiver) l&apos;onglet Enregistrer et y indiquer les paramètres d&apos;enregistrement.
La clause SAVE est facultative.</translation>
    </message>
    <message>
        <source>The Filter button enables (or disables) the Filter tab, where you can write a filter expression.
For example, PERSON.AGE &gt;= 15, which will filter person records with 15 years old or more.
Only the cases (observations) that have values satisfying the filter expression will be used to create the new variable.
Values outside the filter will be assigned to a &apos;not applicable&apos; value.
The FILTER clause is optional.</source>
        <translation>Le bouton Filtre active (ou désactive) l&apos;onglet Filtre, où vous pouvez écrire une expression de filtre.
Par exemple, PERSON.AGE &gt;= 15 retient les enregistrements des personnes âgées de 15 ans ou plus.
Seuls les cas (observations) dont les valeurs satisfont l&apos;expression du filtre servent à créer la nouvelle variable.
Les valeurs hors du filtre reçoivent une valeur « non applicable ».
La clause FILTER est facultative.</translation>
    </message>
    <message>
        <source>The Advanced button enables (or disables) the Advanced tab.
This tab contains several optional clauses that can be established for the new variable, such as the &apos;not applicable&apos; value, the &apos;missing&apos; value, etc.</source>
        <translation>Le bouton Avancé active (ou désactive) l&apos;onglet Avancé.
Cet onglet contient plusieurs clauses facultatives que l&apos;on peut établir pour la nouvelle variable, comme la valeur « non applicable », la valeur « manquante », etc.</translation>
    </message>
    <message>
        <source>The Documentation button enables (or disables) the Documentation tab.
This tab is used to define a label for the variable, and its categories, each with a category code and a category label.</source>
        <translation>Le bouton Documentation active (ou désactive) l&apos;onglet Documentation.
Cet onglet sert à définir un libellé pour la variable et ses catégories, chacune avec un code et un libellé de catégorie.</translation>
    </message>
</context>
<context>
    <name>DefineCentralWidget</name>
    <message>
        <source>Entity</source>
        <translation>Entité</translation>
    </message>
    <message>
        <source>Choose new variable entity</source>
        <translation>Choisissez l&apos;entité de la nouvelle variable</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>New variable name</source>
        <translation>Nom de la nouvelle variable</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Choose new variable type</source>
        <translation>Choisissez le type de la nouvelle variable</translation>
    </message>
    <message>
        <source>As</source>
        <translation>Comme</translation>
    </message>
    <message>
        <source>Define scheme</source>
        <translation>Schéma de définition</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>The AS determines how the variable will be derived. This choice is the most important part of a DEFINE. There are several methods to create a variable, the most common ones are the RECODE, the COUNT, the EXPRESSION and the SWITCH.</source>
        <translation>AS détermine la façon dont la variable est dérivée. Ce choix est la partie la plus importante d&apos;un DEFINE. Il existe plusieurs méthodes pour créer une variable ; les plus courantes sont RECODE, COUNT, EXPRESSION et SWITCH.</translation>
    </message>
    <message>
        <source>EXPRESSION - calculate an expression and assign its value to the new variable, for example, divide the number of persons in the household by the number of rooms.</source>
        <translation>EXPRESSION - calculer une expression et affecter sa valeur à la nouvelle variable, par exemple diviser le nombre de personnes du ménage par le nombre de pièces.</translation>
    </message>
    <message>
        <source>COUNT - count elements from a lower entity, for example, couting persons at the district level.</source>
        <translation>COUNT - compter les éléments d&apos;une entité inférieure, par exemple compter les personnes au niveau du district.</translation>
    </message>
    <message>
        <source>SUM - sum the values of a variable from a lower entity, for example, the total income for all persons in the household.</source>
        <translation>SUM - additionner les valeurs d&apos;une variable d&apos;une entité inférieure, par exemple le revenu total de toutes les personnes du ménage.</translation>
    </message>
    <message>
        <source>RECODE - group values from the source variable, for example, define an age group.</source>
        <translation>RECODE - regrouper les valeurs de la variable source, par exemple définir un groupe d&apos;âge.</translation>
    </message>
    <message>
        <source>SWITCH - when there is a need to use more than one source variable, for example, define number of years of study based on last education level and grade.</source>
        <translation>SWITCH - quand il faut utiliser plus d&apos;une variable source, par exemple définir le nombre d&apos;années d&apos;études d&apos;après le dernier niveau d&apos;études et la dernière classe suivie.</translation>
    </message>
    <message>
        <source>NUMBER - numerate the elements of a lower entity, such as to give a sequential number to the persons in a household, or number the households in the county.</source>
        <translation>NUMBER - numéroter les éléments d&apos;une entité inférieure, par exemple donner un numéro séquentiel aux personnes d&apos;un ménage, ou numéroter les ménages du comté.</translation>
    </message>
    <message>
        <source>MINIMUM - calculate the minimum value of a variable and store it in a higher entity, such as the minimum age of the persons in each household.</source>
        <translation>MINIMUM - calculer la valeur minimale d&apos;une variable et la stocker dans une entité supérieure, par exemple l&apos;âge minimal des personnes de chaque ménage.</translation>
    </message>
    <message>
        <source>MAXIMUM - same as MINIMUM, but calculates the maximum instead.</source>
        <translation>MAXIMUM - comme MINIMUM, mais calcule le maximum.</translation>
    </message>
    <message>
        <source>AVERAGE - calculate the average of a variable and store it in a higher entity, such as the average income of the persons in each county.</source>
        <translation>AVERAGE - calculer la moyenne d&apos;une variable et la stocker dans une entité supérieure, par exemple le revenu moyen des personnes de chaque comté.</translation>
    </message>
    <message>
        <source>MEDIAN - same as AVERAGE, but calculates the median instead.</source>
        <translation>MEDIAN - comme AVERAGE, mais calcule la médiane.</translation>
    </message>
    <message>
        <source>SAMPLE - calculate a variable to be used as a sampling filter. The selection can be RANDOM (by chance) or SYSTEMATIC (one of every X cases).</source>
        <translation>SAMPLE - calculer une variable à utiliser comme filtre d&apos;échantillonnage. La sélection peut être RANDOM (au hasard) ou SYSTEMATIC (un cas sur X).</translation>
    </message>
    <message>
        <source>RATIO - calculate an indicator at a higher entity level, with the percentage of the cases satisfying specific ranges of a variable.</source>
        <translation>RATIO - calculer un indicateur au niveau d&apos;une entité supérieure, avec le pourcentage des cas qui satisfont des intervalles donnés d&apos;une variable.</translation>
    </message>
    <message>
        <source>FRACTION - calculate an indicator at a higher entity level, with the number of cases selected using the ranges of the numerator variable divided by the number of cases selected using the ranges of the denominator variable.</source>
        <translation>FRACTION - calculer un indicateur au niveau d&apos;une entité supérieure : le nombre de cas sélectionnés par les intervalles de la variable du numérateur divisé par le nombre de cas sélectionnés par les intervalles de la variable du dénominateur.</translation>
    </message>
    <message>
        <source>INDICATOR - calculate an indicator at a higher entity level, with the number of cases selected using the numerator expression divided by the number of cases selected using the denominator expression.</source>
        <translation>INDICATOR - calculer un indicateur au niveau d&apos;une entité supérieure : le nombre de cas sélectionnés par l&apos;expression du numérateur divisé par le nombre de cas sélectionnés par l&apos;expression du dénominateur.</translation>
    </message>
    <message>
        <source>When defining a new variable in the database, the very first thing you have to do is to decide to which entity this variable will belong to.Use the down arrow in the combobox to show all database entities, and then click the mouse on the name of the entity you want the new variable to be appended to.</source>
        <translation>Pour définir une nouvelle variable dans la base de données, la toute première chose à faire est de choisir l&apos;entité à laquelle elle appartiendra. Utilisez la flèche vers le bas de la liste déroulante pour afficher toutes les entités de la base de données, puis cliquez sur le nom de l&apos;entité à laquelle ajouter la nouvelle variable.</translation>
    </message>
    <message>
        <source>Variables have to have a TYPE, which defines their behaviour.By default, variables are INTEGER (numeric), but you can change it using the down arrow at the right side of the combobox.REAL variables are also numeric, and they are needed to store a value with a decimal point. STRING variables are used to store alphanumeric values. BOOL variables are used when only the logical values TRUE or FALSE can be assigned to them. </source>
        <translation>Les variables doivent avoir un TYPE, qui définit leur comportement. Par défaut, les variables sont INTEGER (numériques), mais vous pouvez changer le type avec la flèche vers le bas à droite de la liste déroulante. Les variables REAL sont aussi numériques et servent à stocker une valeur avec une partie décimale. Les variables STRING servent à stocker des valeurs alphanumériques. Les variables BOOL servent quand seules les valeurs logiques TRUE ou FALSE peuvent leur être affectées. </translation>
    </message>
    <message>
        <source>Every variable has to have a name, which will be its identifier throughout the program.The name is composed of alphanumeric characters (numbers and lower or upper case letters), it has to start with a letter, and cannot hve intervening blanks.The name should be unique in the entity, that is, no other variable can have the same name (or alias).The name cannot be a system reserved word. </source>
        <translation>Toute variable doit avoir un nom, qui sera son identifiant dans tout le programme. Le nom se compose de caractères alphanumériques (chiffres et lettres minuscules ou majuscules) ; il doit commencer par une lettre et ne peut pas contenir d&apos;espaces. Le nom doit être unique dans l&apos;entité, c&apos;est-à-dire qu&apos;aucune autre variable ne peut avoir le même nom (ou alias). Le nom ne peut pas être un mot réservé du système. </translation>
    </message>
</context>
<context>
    <name>DenominatorTab</name>
    <message>
        <source>Variable to be recoded for the DENOMINATOR part of the FRACTION</source>
        <translation>Variable à recoder pour la partie DENOMINATOR de la FRACTION</translation>
    </message>
    <message>
        <source>denominator</source>
        <translation>dénominateur</translation>
    </message>
</context>
<context>
    <name>DictionaryController</name>
    <message>
        <source>Dictionary has been modified. Save modifications?</source>
        <translation>Le dictionnaire a été modifié. Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Please, close all the windows from the application work area before exiting from the project</source>
        <translation>Veuillez fermer toutes les fenêtres de l&apos;espace de travail de l&apos;application avant de quitter le projet</translation>
    </message>
    <message>
        <source>Save Dictionary</source>
        <translation>Enregistrer le dictionnaire</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Dictionnaire non valide</translation>
    </message>
    <message>
        <source>The database %1 could not be opened: %2</source>
        <translation>La base de données %1 n&apos;a pas pu être ouverte : %2</translation>
    </message>
</context>
<context>
    <name>DictionaryToolBar</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Database Info</source>
        <translation>Informations sur la base de données</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Ouvrir le dictionnaire</translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Erreur %s à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>VorX Dictionary (*.vxdb);;Vor7 Dictionary (*.dicx)</source>
        <translation>Dictionnaire VorX (*.vxdb);;Dictionnaire Vor7 (*.dicx)</translation>
    </message>
</context>
<context>
    <name>DictionaryTreeModel</name>
    <message>
        <source>Entity</source>
        <translation>Entité</translation>
    </message>
</context>
<context>
    <name>DictionaryUtil</name>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Files (*.dicx)</source>
        <translation>Fichiers (*.dicx)</translation>
    </message>
    <message>
        <source>Files (*.vxdb)</source>
        <translation>Fichiers (*.vxdb)</translation>
    </message>
    <message>
        <source>Only a dictionary opened from a .dicx file can be saved as .dicx.</source>
        <translation>Seul un dictionnaire ouvert depuis un fichier .dicx peut être enregistré en .dicx.</translation>
    </message>
    <message>
        <source>The dictionary file [%1] cannot be read.</source>
        <translation>Le fichier de dictionnaire [%1] ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>DocumentationProTab</name>
    <message>
        <source>documentation file</source>
        <translation>fichier de documentation</translation>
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
        <translation>Libellé</translation>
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
        <translation>Supprimer l&apos;élément sélectionné de la liste</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Effacer tous les éléments de la liste</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>Le texte [ %1 ] ne peut pas être écrit dans la commande</translation>
    </message>
    <message>
        <source>Variable description (free style)</source>
        <translation>Description de la variable (texte libre)</translation>
    </message>
    <message>
        <source>The Variable Label field is used to define a title or an explanation for the variable contents.
It is optional, and a free text field, any combination of characters can be used.</source>
        <translation>Le champ Libellé de la variable sert à définir un titre ou une explication du contenu de la variable.
Il est facultatif ; c&apos;est un champ de texte libre, toute combinaison de caractères est admise.</translation>
    </message>
    <message>
        <source>Categoric variables can have codes and labels to define its categories.
The codes (first column) are the values the variable can take, and the labels (second column) are explanations (free text) for the code value.
Each line in the grid is a VALUELABEL element. You can add new elements, remove elements or clear the entire grid.</source>
        <translation>Les variables catégorielles peuvent avoir des codes et des libellés qui définissent leurs catégories.
Les codes (première colonne) sont les valeurs que la variable peut prendre, et les libellés (deuxième colonne) expliquent en texte libre la valeur du code.
Chaque ligne de la grille est un élément VALUELABEL. Vous pouvez ajouter ou retirer des éléments, ou effacer toute la grille.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Found %1 coincidences</source>
        <translation>%1 correspondances trouvées</translation>
    </message>
    <message>
        <source>Feature %1 under construction</source>
        <translation>Fonctionnalité %1 en construction</translation>
    </message>
</context>
<context>
    <name>EditorContextMenu</name>
    <message>
        <source>Assist</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Assistants</translation>
    </message>
    <message>
        <source>Edit Style</source>
        <translation>Modifier le style</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Toggle Comment</source>
        <translation>Commenter/décommenter</translation>
    </message>
    <message>
        <source>Compile block</source>
        <translation>Compiler le bloc</translation>
    </message>
    <message>
        <source>Run block</source>
        <translation>Exécuter le bloc</translation>
    </message>
    <message>
        <source>EXECUTE BlowUp</source>
        <translation>Développer EXECUTE</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Syntax clue</source>
        <translation>Aide syntaxique</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Show Gutter</source>
        <translation>Afficher la marge</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Configuration actuelle</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Show left margin</source>
        <translation>Afficher la marge gauche</translation>
    </message>
    <message>
        <source>Show Line Numbers</source>
        <translation>Afficher les numéros de ligne</translation>
    </message>
    <message>
        <source>Show line numbers in the left margin</source>
        <translation>Afficher les numéros de ligne dans la marge gauche</translation>
    </message>
    <message>
        <source>Color Scheme</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>Table Indent Spaces</source>
        <translation>Espaces de tabulation</translation>
    </message>
    <message>
        <source>Number of spaces to replace the tab</source>
        <translation>Nombre d&apos;espaces remplaçant la tabulation</translation>
    </message>
    <message>
        <source>Dafault</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Restore the default values</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Sample Font</source>
        <translation>Police d&apos;exemple</translation>
    </message>
    <message>
        <source>Click to change the font name and size</source>
        <translation>Cliquez pour changer le nom et la taille de la police</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>EntityPropertiesFrm</name>
    <message>
        <source>Properties of </source>
        <translation>Propriétés de </translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Is Selectable</source>
        <translation>Est sélectionnable</translation>
    </message>
    <message>
        <source>Code Variable</source>
        <translation>Variable de code</translation>
    </message>
    <message>
        <source>Geo Code Size</source>
        <translation>Taille du code géographique</translation>
    </message>
    <message>
        <source>Label Variable</source>
        <translation>Variable de libellé</translation>
    </message>
    <message>
        <source>Weight Variable</source>
        <translation>Variable de pondération</translation>
    </message>
    <message>
        <source>Is Virtual</source>
        <translation>Est virtuelle</translation>
    </message>
    <message>
        <source>Total Count</source>
        <translation>Nombre total</translation>
    </message>
    <message>
        <source>Pointer File</source>
        <translation>Fichier de pointeurs</translation>
    </message>
    <message>
        <source>Found on Disk</source>
        <translation>Trouvé sur le disque</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>SensitiveEntity</source>
        <translation>Entité sensible</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Entity definition has been modified. Save changes?</source>
        <translation>La définition de l&apos;entité a été modifiée. Enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>ExecuteAssistantWindow</name>
    <message>
        <source>EXECUTE Assistant_</source>
        <translation>Assistant EXECUTE_</translation>
    </message>
    <message>
        <source>Program name is empty</source>
        <translation>Le nom du programme est vide</translation>
    </message>
    <message>
        <source>Program file does not exist</source>
        <translation>Le fichier de programme n&apos;existe pas</translation>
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
        <translation>Programme</translation>
    </message>
    <message>
        <source>Choose a program file</source>
        <translation>Choisissez un fichier de programme</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Remove the highlighted element from the list</source>
        <translation>Retirer l&apos;élément en surbrillance de la liste</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Effacer tous les éléments de la liste</translation>
    </message>
    <message>
        <source>Enter here the entities and codes for the selection</source>
        <translation>Saisissez ici les entités et les codes de la sélection</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Program file does not exist</source>
        <translation>Le fichier de programme n&apos;existe pas</translation>
    </message>
    <message>
        <source>VorX Command Set (*.spc)</source>
        <translation>Jeu de commandes VorX (*.spc)</translation>
    </message>
    <message>
        <source>The EXECUTE command is used to call another program and execute it, optionally passing parameters to the called program.There is no limit for the number of EXECUTE commands in a program.Generally it is used when there is a need to execute several programs in sequence, for example, producing a set of tabulations for a survey.</source>
        <translation>La commande EXECUTE sert à appeler un autre programme et à l&apos;exécuter, en lui passant éventuellement des paramètres. Le nombre de commandes EXECUTE d&apos;un programme n&apos;est pas limité. On l&apos;utilise en général pour exécuter plusieurs programmes à la suite, par exemple pour produire un ensemble de tabulations d&apos;une enquête.</translation>
    </message>
    <message>
        <source>The parameters being passed to the called program are composed of a Name and a Value.The parameter Name is an identifier (an alphanumeric string of any size starting with a letter, no intervening blanks).The parameter Name has to exist in the called program, exactly as it is spelled in the EXECUTE command, written as ${NAME}, in order for VORTAB to recognize them as parameters.For example, the AREA parameter in the EXECUTE command has to have a ${AREA} counterpart in the program being called.The parameter Value can be anything, generally a number or a text.At execution time, VORTAB will bring the called program and will substitute all the parameters by their respective values, and then it will execute the program.There is no limit for the number of parameters to be passed to the called program. </source>
        <translation>Les paramètres passés au programme appelé se composent d&apos;un nom et d&apos;une valeur. Le nom du paramètre est un identifiant (une chaîne alphanumérique de longueur quelconque commençant par une lettre, sans espaces). Le nom du paramètre doit exister dans le programme appelé, écrit exactement comme dans la commande EXECUTE, sous la forme ${NAME}, pour que VORTAB le reconnaisse comme paramètre. Par exemple, le paramètre AREA de la commande EXECUTE doit avoir un équivalent ${AREA} dans le programme appelé. La valeur du paramètre peut être quelconque, en général un nombre ou un texte. À l&apos;exécution, VORTAB charge le programme appelé, remplace tous les paramètres par leurs valeurs respectives, puis exécute le programme. Le nombre de paramètres passés au programme appelé n&apos;est pas limité. </translation>
    </message>
</context>
<context>
    <name>ExecuteCommandText</name>
    <message>
        <source>There is a syntaxis error in the command. Please verify the execute command structur</source>
        <translation>Il y a une erreur de syntaxe dans la commande. Veuillez vérifier la structure de la commande EXECUTE</translation>
    </message>
    <message>
        <source>There is a syntaxis error in the param [%1]. Please verify the param structur.</source>
        <translation>Il y a une erreur de syntaxe dans le paramètre [%1]. Veuillez vérifier la structure du paramètre.</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>Le texte [ %1 ] ne peut pas être écrit dans la commande</translation>
    </message>
</context>
<context>
    <name>ExecuteProgramSPC</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Compiling...</source>
        <translation>Compilation...</translation>
    </message>
    <message>
        <source>Execution Canceled</source>
        <translation>Exécution annulée</translation>
    </message>
    <message>
        <source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source>
        <translation>Veuillez &lt;b&gt;ouvrir&lt;/b&gt; un fichier de programme ou &lt;b&gt;écrire&lt;/b&gt; une commande </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
</context>
<context>
    <name>ExistingFileButtonMenu</name>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Import V+TB Map Composition</source>
        <translation>Importer une composition de carte V+TB</translation>
    </message>
    <message>
        <source>Map Composition</source>
        <translation>Composition de carte</translation>
    </message>
    <message>
        <source>Table Style</source>
        <translation>Style de tableau</translation>
    </message>
    <message>
        <source>Graph Style</source>
        <translation>Style de graphique</translation>
    </message>
    <message>
        <source>Open table style</source>
        <translation>Ouvrir un style de tableau</translation>
    </message>
    <message>
        <source>Open graph style</source>
        <translation>Ouvrir un style de graphique</translation>
    </message>
</context>
<context>
    <name>ExpressionTab</name>
    <message>
        <source>Build a filter expression</source>
        <translation>Construire une expression de filtre</translation>
    </message>
    <message>
        <source>Delete the filter condition</source>
        <translation>Supprimer la condition de filtre</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>You can write an expression typing it directly in the field, or using the dictionary and the Command Editor to drag and drop variable names.Or you can call the Expression Builder to help you, by clicking in its button at the top of the expression.Or do a combination of both techniques, first writing some code and then calling the Builder, or the other way around, calling the Builder with a blank expression, and later finishing up the expression yourself.</source>
        <translation>Vous pouvez écrire une expression en la saisissant directement dans le champ, ou en glissant-déposant des noms de variables depuis le dictionnaire et l&apos;éditeur de commandes. Vous pouvez aussi faire appel au générateur d&apos;expressions en cliquant sur son bouton au-dessus de l&apos;expression. Vous pouvez encore combiner les deux techniques : écrire d&apos;abord du code puis appeler le générateur, ou inversement appeler le générateur avec une expression vide et terminer ensuite l&apos;expression vous-même.</translation>
    </message>
    <message>
        <source>The Expression Builder can help you in writing any expression.It will call the expression builder form, where you will be able to write an expression using mainly the mouse point and click. </source>
        <translation>Le générateur d&apos;expressions peut vous aider à écrire n&apos;importe quelle expression. Il ouvre la fenêtre du générateur d&apos;expressions, où vous pouvez écrire une expression principalement en pointant et en cliquant avec la souris. </translation>
    </message>
</context>
<context>
    <name>FeatureTable</name>
    <message>
        <source>Total Records: </source>
        <translation>Nombre total d&apos;enregistrements : </translation>
    </message>
    <message>
        <source>Fields: </source>
        <translation>Champs : </translation>
    </message>
</context>
<context>
    <name>FilePageActions</name>
    <message>
        <source>Open Program </source>
        <translation>Ouvrir un programme </translation>
    </message>
    <message>
        <source>VorX Command Set (*.spc)</source>
        <translation>Jeu de commandes VorX (*.spc)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>Fichiers de sélection VorX (*.json)</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Trouver les fichiers de sélection</translation>
    </message>
    <message>
        <source>VorX Map Files (*.json)</source>
        <translation>Fichiers de carte VorX (*.json)</translation>
    </message>
    <message>
        <source>Table Styles</source>
        <translation>Styles de tableau</translation>
    </message>
    <message>
        <source>Graph Styles</source>
        <translation>Styles de graphique</translation>
    </message>
</context>
<context>
    <name>FileToolBar</name>
    <message>
        <source>The selected file does not contain the typefile: %1</source>
        <translation>Le fichier sélectionné ne contient pas le type de fichier : %1</translation>
    </message>
    <message>
        <source>The selected file %1 is not found.</source>
        <translation>Le fichier sélectionné %1 est introuvable.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Selections</source>
        <translation>Sélections</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Table Styles</source>
        <translation>Styles de tableau</translation>
    </message>
    <message>
        <source>Graph Styles</source>
        <translation>Styles de graphique</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphiques</translation>
    </message>
</context>
<context>
    <name>FilterTab</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Write the filter expression or use the button to build one</source>
        <translation>Écrivez l&apos;expression de filtre ou utilisez le bouton pour la construire</translation>
    </message>
    <message>
        <source>Choose one of the available filters in the list</source>
        <translation>Choisissez l&apos;un des filtres disponibles dans la liste</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Build a filter expression</source>
        <translation>Construire une expression de filtre</translation>
    </message>
    <message>
        <source>Delete the filter condition</source>
        <translation>Supprimer la condition de filtre</translation>
    </message>
    <message>
        <source>You can write a filter expression typing it directly in the field, using the dictionary and the command editor to drag and drop variable names.
Or you can call the Expression Builder to help you, by clicking in its button at the top of the expression.
You can also use one of the pre-defined filter expressions by choosing them from the combobox below. </source>
        <translation>Vous pouvez écrire une expression de filtre en la saisissant directement dans le champ, en glissant-déposant des noms de variables depuis le dictionnaire et l&apos;éditeur de commandes.
Vous pouvez aussi faire appel au générateur d&apos;expressions en cliquant sur son bouton au-dessus de l&apos;expression.
Vous pouvez également utiliser l&apos;une des expressions de filtre prédéfinies en la choisissant dans la liste déroulante ci-dessous. </translation>
    </message>
</context>
<context>
    <name>FiltersTab</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>filtre</translation>
    </message>
    <message>
        <source>Label (free text) and expression of filters to be associated with the project</source>
        <translation>Libellé (texte libre) et expression des filtres à associer au projet</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Use Default Filter</source>
        <translation>Utiliser le filtre par défaut</translation>
    </message>
    <message>
        <source>Use the default Filter when calling a new program or the Easies</source>
        <translation>Utiliser le filtre par défaut pour un nouveau programme ou les indicateurs faciles</translation>
    </message>
    <message>
        <source>Default Filter</source>
        <translation>Filtre par défaut</translation>
    </message>
    <message>
        <source>Filter to be used in a new program or in the Easies</source>
        <translation>Filtre à utiliser dans un nouveau programme ou dans les indicateurs faciles</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find what:    </source>
        <translation>Rechercher :    </translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find all</source>
        <translation>Tout rechercher</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>Empty Field</source>
        <translation>Champ vide</translation>
    </message>
    <message>
        <source>Please enter a query.</source>
        <translation>Veuillez saisir un texte à rechercher.</translation>
    </message>
</context>
<context>
    <name>FractionTab</name>
    <message>
        <source>Numerator</source>
        <translation>Numérateur</translation>
    </message>
    <message>
        <source>Denominator</source>
        <translation>Dénominateur</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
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
        <translation>Identification du projet</translation>
    </message>
    <message>
        <source>Project Location</source>
        <translation>Emplacement du projet</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé le :</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>Updated:</source>
        <translation>Mis à jour le :</translation>
    </message>
    <message>
        <source>Project name, no intervening blanks or special characters</source>
        <translation>Nom du projet, sans espaces ni caractères spéciaux</translation>
    </message>
    <message>
        <source>Author&apos;s name, free text</source>
        <translation>Nom de l&apos;auteur, texte libre</translation>
    </message>
    <message>
        <source>Date when the project was created</source>
        <translation>Date de création du projet</translation>
    </message>
    <message>
        <source>Project label, free text</source>
        <translation>Libellé du projet, texte libre</translation>
    </message>
    <message>
        <source>The last date when the project was updated</source>
        <translation>Date de la dernière mise à jour du projet</translation>
    </message>
    <message>
        <source>Working Directory:</source>
        <translation>Dossier de travail :</translation>
    </message>
    <message>
        <source>Directory where the temporary files used by the system will be stored, type it or use the locate button at the right</source>
        <translation>Dossier où sont stockés les fichiers temporaires du système ; saisissez-le ou utilisez le bouton de recherche à droite</translation>
    </message>
    <message>
        <source>Results Directory:</source>
        <translation>Dossier des résultats :</translation>
    </message>
    <message>
        <source>Default directory for all the system outputs, type it or use the locate button at the right</source>
        <translation>Dossier par défaut de toutes les sorties du système ; saisissez-le ou utilisez le bouton de recherche à droite</translation>
    </message>
    <message>
        <source>Locate the Project Working Directory</source>
        <translation>Chercher le dossier de travail du projet</translation>
    </message>
    <message>
        <source>Locate the Project Result Directory</source>
        <translation>Chercher le dossier des résultats du projet</translation>
    </message>
    <message>
        <source>Dictionary Location:</source>
        <translation>Emplacement du dictionnaire :</translation>
    </message>
    <message>
        <source>VorX dictionary fullname attached to the project, type it or use the locate button at the right</source>
        <translation>Nom complet du dictionnaire VorX associé au projet ; saisissez-le ou utilisez le bouton de recherche à droite</translation>
    </message>
    <message>
        <source>Locate the Project Dictionary Directory</source>
        <translation>Chercher le dossier du dictionnaire du projet</translation>
    </message>
    <message>
        <source>Dictionary Label:</source>
        <translation>Libellé du dictionnaire :</translation>
    </message>
    <message>
        <source>Label of the VorX Dictionary attached to the project, free text</source>
        <translation>Libellé du dictionnaire VorX associé au projet, texte libre</translation>
    </message>
    <message>
        <source>Get Working Directory</source>
        <translation>Choisir le dossier de travail</translation>
    </message>
    <message>
        <source>Select Dictionary</source>
        <translation>Choisir le dictionnaire</translation>
    </message>
    <message>
        <source>Working directory does not exist</source>
        <translation>Le dossier de travail n&apos;existe pas</translation>
    </message>
    <message>
        <source>Results directory does not exist</source>
        <translation>Le dossier des résultats n&apos;existe pas</translation>
    </message>
    <message>
        <source>Dictionary file does not exist</source>
        <translation>Le fichier de dictionnaire n&apos;existe pas</translation>
    </message>
    <message>
        <source>Project name cannot be empty</source>
        <translation>Le nom du projet ne peut pas être vide</translation>
    </message>
    <message>
        <source>Dictionary filename must be informed</source>
        <translation>Le nom du fichier de dictionnaire doit être indiqué</translation>
    </message>
    <message>
        <source>Dictionary file is an empty file</source>
        <translation>Le fichier de dictionnaire est vide</translation>
    </message>
    <message>
        <source>Working directory cannot be empty for standard project</source>
        <translation>Le dossier de travail ne peut pas être vide pour un projet standard</translation>
    </message>
</context>
<context>
    <name>GotoDialog</name>
    <message>
        <source>Line: </source>
        <translation>Ligne : </translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Must enter a line number.</source>
        <translation>Vous devez saisir un numéro de ligne.</translation>
    </message>
</context>
<context>
    <name>GraphStyleTab</name>
    <message>
        <source>graph style file</source>
        <translation>fichier de style de graphique</translation>
    </message>
    <message>
        <source>Use Default Graph Style</source>
        <translation>Utiliser le style de graphique par défaut</translation>
    </message>
    <message>
        <source>Use the graph style default when producing a graph</source>
        <translation>Utiliser le style de graphique par défaut pour produire un graphique</translation>
    </message>
    <message>
        <source>Graph Style Default</source>
        <translation>Style de graphique par défaut</translation>
    </message>
    <message>
        <source>Graph Style Files</source>
        <translation>Fichiers de style de graphique</translation>
    </message>
</context>
<context>
    <name>GraphStylesButtonMenu</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>New graph style</source>
        <translation>Nouveau style de graphique</translation>
    </message>
    <message>
        <source>Open graph style</source>
        <translation>Ouvrir un style de graphique</translation>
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
        <translation> par </translation>
    </message>
    <message>
        <source># Cases</source>
        <translation>Nombre de cas</translation>
    </message>
</context>
<context>
    <name>GraphicOptions</name>
    <message>
        <source>Choose a theme:</source>
        <translation>Choisir un thème :</translation>
    </message>
    <message>
        <source>Save Graphic</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>Print Graphic</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Images (*.png)</source>
        <translation>Images (*.png)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Blue Cerulean</source>
        <translation>Bleu céruléen</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Brown Sand</source>
        <translation>Sable</translation>
    </message>
    <message>
        <source>Blue NCS</source>
        <translation>Bleu NCS</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Blue Icy</source>
        <translation>Bleu glacier</translation>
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
        <translation>Rien à dessiner : aucune valeur numérique à représenter</translation>
    </message>
</context>
<context>
    <name>GraphsPage</name>
    <message>
        <source>Show Automatic</source>
        <translation>Afficher automatiquement</translation>
    </message>
    <message>
        <source>Dimensions and Styles</source>
        <translation>Dimensions et styles</translation>
    </message>
    <message>
        <source>Show the graphs automatically as the table is</source>
        <translation>Afficher les graphiques automatiquement avec le tableau</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Graphs in two dimension style</source>
        <translation>Graphiques en deux dimensions</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Graphs in three dimension style</source>
        <translation>Graphiques en trois dimensions</translation>
    </message>
    <message>
        <source>Pointer Style</source>
        <translation>Style du marqueur</translation>
    </message>
    <message>
        <source>Pointer style default for lines</source>
        <translation>Style de marqueur par défaut des lignes</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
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
        <translation>Triangle inversé</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Diagonal Cross</source>
        <translation>Croix diagonale</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Bar Style</source>
        <translation>Style de barre</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Inverted Pyramid</source>
        <translation>Pyramide inversée</translation>
    </message>
    <message>
        <source>Cilinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>MultiBar Style</source>
        <translation>Style multibarre</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Derrière</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Empilées</translation>
    </message>
    <message>
        <source>Stacked 100</source>
        <translation>Empilées à 100</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>Réglages des couleurs</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Unique Colors</source>
        <translation>Couleurs uniques</translation>
    </message>
    <message>
        <source>Color Ramp</source>
        <translation>Dégradé de couleurs</translation>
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
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Ligne simple</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Outer Background</source>
        <translation>Arrière-plan extérieur</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Réglages des graphiques</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Default Graph Types</source>
        <translation>Types de graphique par défaut</translation>
    </message>
    <message>
        <source>Graph default type</source>
        <translation>Type de graphique par défaut</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barres</translation>
    </message>
    <message>
        <source>Horizontal Bar</source>
        <translation>Barres horizontales</translation>
    </message>
    <message>
        <source>Multi Bar</source>
        <translation>Multibarres</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Age Pyramid</source>
        <translation>Pyramide des âges</translation>
    </message>
    <message>
        <source>Percentage size to separate the greatest element of a Pie chart </source>
        <translation>Pourcentage d&apos;écart du plus grand secteur d&apos;un graphique en secteurs </translation>
    </message>
    <message>
        <source>Used to emphasize the biggest slice of the pie chart</source>
        <translation>Sert à mettre en valeur le plus grand secteur</translation>
    </message>
    <message>
        <source>Maximum number of points to select unique colors by default</source>
        <translation>Nombre maximal de points pour utiliser des couleurs uniques par défaut</translation>
    </message>
    <message>
        <source>By default, a graph will be colored using a ramp if the number of points exceeds this limit</source>
        <translation>Par défaut, un graphique est coloré en dégradé si le nombre de points dépasse cette limite</translation>
    </message>
    <message>
        <source>Maximum number of points not to use the angles for the axis labels</source>
        <translation>Nombre maximal de points sans incliner les étiquettes des axes</translation>
    </message>
    <message>
        <source>Numbers of points that define the usage of the axis writing using angles</source>
        <translation>Nombre de points à partir duquel les étiquettes des axes sont inclinées</translation>
    </message>
    <message>
        <source>Width percentage separating bars </source>
        <translation>Pourcentage de largeur entre les barres </translation>
    </message>
    <message>
        <source>Used to separate the bars</source>
        <translation>Sert à séparer les barres</translation>
    </message>
</context>
<context>
    <name>HelpToolBar</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>VorXProcess version: %1</source>
        <translation>Version de VorXProcess : %1</translation>
    </message>
</context>
<context>
    <name>IndicatorTab</name>
    <message>
        <source>Numerator</source>
        <translation>Numérateur</translation>
    </message>
    <message>
        <source>Denominator</source>
        <translation>Dénominateur</translation>
    </message>
    <message>
        <source>Filter to select cases for the numerator</source>
        <translation>Filtre pour sélectionner les cas du numérateur</translation>
    </message>
    <message>
        <source>Filter to select cases for the denominator</source>
        <translation>Filtre pour sélectionner les cas du dénominateur</translation>
    </message>
    <message>
        <source>Expression in the [ %1 ] has to be informed.</source>
        <translation>L&apos;expression de [ %1 ] doit être indiquée.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Build a filter expression</source>
        <translation>Construire une expression de filtre</translation>
    </message>
    <message>
        <source>Delete the filter condition</source>
        <translation>Supprimer la condition de filtre</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nom de variable non valide [ %1 ]</translation>
    </message>
    <message>
        <source>It is expected a variable from entities under [ %1 ]</source>
        <translation>Une variable des entités sous [ %1 ] est attendue</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>Impossible d&apos;utiliser des variables de type String</translation>
    </message>
    <message>
        <source>To define a new variable as an INDICATOR indicator you need to build the expression that will be used as a filter for the %1.You can write an expression typing it directly in the field, or using the dictionary and the Command Editor to drag and drop variable names.Or you can call the Expression Builder to help you, by clicking in its button at the top of the expression.Or do a combination of both techniques, first writing some code and then calling the Builder, or the other way around, calling the Builder with a blank expression, and later finishing up the expression.</source>
        <translation>Pour définir une nouvelle variable comme indicateur INDICATOR, vous devez construire l&apos;expression qui servira de filtre pour le %1. Vous pouvez écrire une expression en la saisissant directement dans le champ, ou en glissant-déposant des noms de variables depuis le dictionnaire et l&apos;éditeur de commandes. Vous pouvez aussi faire appel au générateur d&apos;expressions en cliquant sur son bouton au-dessus de l&apos;expression. Vous pouvez encore combiner les deux techniques : écrire d&apos;abord du code puis appeler le générateur, ou inversement appeler le générateur avec une expression vide et terminer ensuite l&apos;expression.</translation>
    </message>
    <message>
        <source>numerator</source>
        <translation>numérateur</translation>
    </message>
    <message>
        <source>denominator</source>
        <translation>dénominateur</translation>
    </message>
    <message>
        <source>The Expression Builder can help you in writing any expression.It will call the expression builder form, where you will be able to write an expression using mainly the mouse point and click.</source>
        <translation>Le générateur d&apos;expressions peut vous aider à écrire n&apos;importe quelle expression. Il ouvre la fenêtre du générateur d&apos;expressions, où vous pouvez écrire une expression principalement en pointant et en cliquant avec la souris.</translation>
    </message>
</context>
<context>
    <name>InfoProperties</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Entity Properties</source>
        <translation>Propriétés de l&apos;entité</translation>
    </message>
    <message>
        <source>Code Variable: </source>
        <translation>Variable de code : </translation>
    </message>
    <message>
        <source>Entity cannot be selected</source>
        <translation>L&apos;entité n&apos;est pas sélectionnable</translation>
    </message>
    <message>
        <source>Label Variable: </source>
        <translation>Variable de libellé : </translation>
    </message>
    <message>
        <source>Entity has not Label Variable</source>
        <translation>L&apos;entité n&apos;a pas de variable de libellé</translation>
    </message>
    <message>
        <source>Automatic weight variable [</source>
        <translation>Variable de pondération automatique [</translation>
    </message>
    <message>
        <source>No automatic weight</source>
        <translation>Pas de pondération automatique</translation>
    </message>
    <message>
        <source>Virtual Entity - Mother is </source>
        <translation>Entité virtuelle - Entité mère : </translation>
    </message>
    <message>
        <source>Number of Elements: </source>
        <translation>Nombre d&apos;éléments : </translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Manquant</translation>
    </message>
    <message>
        <source>NotApp</source>
        <translation>Non applicable</translation>
    </message>
    <message>
        <source>Variable Properties</source>
        <translation>Propriétés de la variable</translation>
    </message>
    <message>
        <source>Variable Categories</source>
        <translation>Catégories de la variable</translation>
    </message>
    <message>
        <source>Selected Entity</source>
        <translation>Entité sélectionnée</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entité</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Nombre d&apos;éléments</translation>
    </message>
    <message>
        <source>Expand Information</source>
        <translation>Informations détaillées</translation>
    </message>
    <message>
        <source>Properties Documentation</source>
        <translation>Documentation des propriétés</translation>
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
        <translation>    Atteints : %1    Total : %2    Pourcentage : %3%    Champs : %4</translation>
    </message>
</context>
<context>
    <name>LayerMapContextMenu</name>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Ajouter une couche</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Retirer la couche</translation>
    </message>
    <message>
        <source>Extend map to full</source>
        <translation>Étendre la carte à l&apos;emprise totale</translation>
    </message>
    <message>
        <source>Open Attribute Table</source>
        <translation>Ouvrir la table attributaire</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Unselection</source>
        <translation>Désélection</translation>
    </message>
    <message>
        <source>Vortab Config</source>
        <translation>Configuration Vortab</translation>
    </message>
    <message>
        <source>Vortab Analysis</source>
        <translation>Analyse Vortab</translation>
    </message>
    <message>
        <source>Layer Properties</source>
        <translation>Propriétés de la couche</translation>
    </message>
    <message>
        <source>Export to MapServer Definition</source>
        <translation>Exporter vers une définition de serveur cartographique</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Propriétés de la carte</translation>
    </message>
</context>
<context>
    <name>ListViewContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>Move variable Up in the list</source>
        <translation>Monter la variable dans la liste</translation>
    </message>
    <message>
        <source>Move variable Down in the list</source>
        <translation>Descendre la variable dans la liste</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Supprimer la variable</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> Home </source>
        <translation> Accueil </translation>
    </message>
    <message>
        <source> Project </source>
        <translation> Projet </translation>
    </message>
    <message>
        <source>  Dictionary  </source>
        <translation>  Dictionnaire  </translation>
    </message>
    <message>
        <source> File </source>
        <translation> Fichier </translation>
    </message>
    <message>
        <source>   Basic Statistics   </source>
        <translation>   Statistiques de base   </translation>
    </message>
    <message>
        <source>   Easy Indicators   </source>
        <translation>   Indicateurs faciles   </translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source> Window </source>
        <translation> Fenêtre </translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Aide </translation>
    </message>
    <message>
        <source>The project file does not exists in the selected path</source>
        <translation>Le fichier de projet n&apos;existe pas dans le chemin sélectionné</translation>
    </message>
    <message>
        <source>The prjx project extension is supported in read-only mode, if you want to make changes you must save the project in the new JSON format.</source>
        <translation>L&apos;extension de projet prjx est prise en charge en lecture seule ; pour faire des modifications, enregistrez le projet dans le nouveau format JSON.</translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Erreur %s à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>Save Dictionary</source>
        <translation>Enregistrer le dictionnaire</translation>
    </message>
    <message>
        <source>Do you want to save the changes in the dictionary?</source>
        <translation>Voulez-vous enregistrer les modifications du dictionnaire ?</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Switch between tabs and windows</source>
        <translation>Basculer entre onglets et fenêtres</translation>
    </message>
    <message>
        <source>The project file %1 was refused: %2.</source>
        <translation>Le fichier de projet %1 a été refusé : %2.</translation>
    </message>
    <message>
        <source>The file is not valid</source>
        <translation>Le fichier n&apos;est pas valide</translation>
    </message>
</context>
<context>
    <name>MapLayerProperties</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Shape name:</source>
        <translation>Nom du fichier de formes :</translation>
    </message>
    <message>
        <source>Projection:</source>
        <translation>Projection :</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Layer Extent</source>
        <translation>Emprise de la couche</translation>
    </message>
    <message>
        <source>xMin:</source>
        <translation>xMin :</translation>
    </message>
    <message>
        <source>xMax:</source>
        <translation>xMax :</translation>
    </message>
    <message>
        <source>yMin:</source>
        <translation>yMin :</translation>
    </message>
    <message>
        <source>yMax:</source>
        <translation>yMax :</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Label features using</source>
        <translation>Étiqueter les objets avec</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Properties of the layer</source>
        <translation>Propriétés de la couche</translation>
    </message>
    <message>
        <source>Under construction</source>
        <translation>En construction</translation>
    </message>
    <message>
        <source>Feature under construction</source>
        <translation>Fonctionnalité en construction</translation>
    </message>
</context>
<context>
    <name>MappingData</name>
    <message>
        <source>No data</source>
        <translation>Sans données</translation>
    </message>
</context>
<context>
    <name>MapsTab</name>
    <message>
        <source>map</source>
        <translation>carte</translation>
    </message>
    <message>
        <source>Map Directories</source>
        <translation>Dossiers des cartes</translation>
    </message>
</context>
<context>
    <name>MaximumTab</name>
    <message>
        <source>Expression to Calculate the Maximum</source>
        <translation>Expression pour calculer le maximum</translation>
    </message>
</context>
<context>
    <name>MedianTab</name>
    <message>
        <source>Expression to Calculate the Median</source>
        <translation>Expression pour calculer la médiane</translation>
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
        <translation>Mots : </translation>
    </message>
    <message>
        <source>Chars: </source>
        <translation>Caractères : </translation>
    </message>
    <message>
        <source>Line: </source>
        <translation>Ligne : </translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Colonne : </translation>
    </message>
</context>
<context>
    <name>MinimumTab</name>
    <message>
        <source>Expression to Calculate the Minimum</source>
        <translation>Expression pour calculer le minimum</translation>
    </message>
</context>
<context>
    <name>MultiSelectComboBox</name>
    <message>
        <source>Search..</source>
        <translation>Rechercher..</translation>
    </message>
</context>
<context>
    <name>NewFileButtonMenu</name>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Map Composition</source>
        <translation>Composition de carte</translation>
    </message>
    <message>
        <source>Table Style</source>
        <translation>Style de tableau</translation>
    </message>
    <message>
        <source>Graph Style</source>
        <translation>Style de graphique</translation>
    </message>
    <message>
        <source>New table style</source>
        <translation>Nouveau style de tableau</translation>
    </message>
    <message>
        <source>New graph style</source>
        <translation>Nouveau style de graphique</translation>
    </message>
</context>
<context>
    <name>NewProjectButtonMenu</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistant</translation>
    </message>
</context>
<context>
    <name>NumberTab</name>
    <message>
        <source>Entity Starting Number</source>
        <translation>Entité de départ de la numérotation</translation>
    </message>
    <message>
        <source>This is the entity that will be the basis of the numbering. For each element of this entity the numbering will be restarted at one.For every element of the defined entity the number will be increased by one, and the result will be stored in the defined variable.This entity has to be at a higher level of the defined variable. For example, if you want to number persons in a county, PERSON is the entity of the defined variable and COUNTY is the base entity.</source>
        <translation>C&apos;est l&apos;entité qui sert de base à la numérotation. Pour chaque élément de cette entité, la numérotation recommence à un. Pour chaque élément de l&apos;entité définie, le numéro augmente de un et le résultat est stocké dans la variable définie. Cette entité doit être à un niveau supérieur à celui de la variable définie. Par exemple, pour numéroter les personnes d&apos;un comté, PERSON est l&apos;entité de la variable définie et COUNTY l&apos;entité de base.</translation>
    </message>
</context>
<context>
    <name>NumeratorTab</name>
    <message>
        <source>Variable to be recoded for the NUMERATOR part of the FRACTION</source>
        <translation>Variable à recoder pour la partie NUMERATOR de la FRACTION</translation>
    </message>
    <message>
        <source>numerator</source>
        <translation>numérateur</translation>
    </message>
</context>
<context>
    <name>PresentationTab</name>
    <message>
        <source>Table Title</source>
        <translation>Titre du tableau</translation>
    </message>
    <message>
        <source>Optional title to be shown in the output</source>
        <translation>Titre facultatif affiché dans la sortie</translation>
    </message>
    <message>
        <source>Clear table title</source>
        <translation>Effacer le titre du tableau</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>You can choose the number of decimals to be presented in the table.</source>
        <translation>Vous pouvez choisir le nombre de décimales présentées dans le tableau.</translation>
    </message>
    <message>
        <source>If left blank, the system will use the default established in the Rundef command, or in Preferences (in this order).</source>
        <translation>Si le champ est laissé vide, le système utilise la valeur par défaut établie dans la commande RUNDEF, ou dans les Préférences (dans cet ordre).</translation>
    </message>
</context>
<context>
    <name>ProcessExecuter</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Compiling...</source>
        <translation>Compilation...</translation>
    </message>
    <message>
        <source>Execution Canceled</source>
        <translation>Exécution annulée</translation>
    </message>
    <message>
        <source>Compilation by block successful, no errors or warnings found</source>
        <translation>Compilation par bloc réussie, aucune erreur ni aucun avertissement</translation>
    </message>
    <message>
        <source>Compilation successful, no errors or warnings found</source>
        <translation>Compilation réussie, aucune erreur ni aucun avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Program code is empty</source>
        <translation>Le code du programme est vide</translation>
    </message>
    <message>
        <source>The executing program is empty</source>
        <translation>Le programme à exécuter est vide</translation>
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
        <translation>Fenêtre principale</translation>
    </message>
</context>
<context>
    <name>ProcessPage</name>
    <message>
        <source>Decimals:</source>
        <translation>Décimales :</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Use automatic weight</source>
        <translation>Utiliser la pondération automatique</translation>
    </message>
    <message>
        <source>To enable the use of internal weight connected with the entity</source>
        <translation>Active la pondération interne liée à l&apos;entité</translation>
    </message>
    <message>
        <source>Define indicators in percentage (* 100)</source>
        <translation>Définir les indicateurs en pourcentage (* 100)</translation>
    </message>
    <message>
        <source>Show the indicator as a percentage</source>
        <translation>Afficher l&apos;indicateur en pourcentage</translation>
    </message>
    <message>
        <source>Number of default decimals for all the decimals results</source>
        <translation>Nombre de décimales par défaut de tous les résultats décimaux</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Aucun message</translation>
    </message>
    <message>
        <source>Only error messages</source>
        <translation>Seulement les messages d&apos;erreur</translation>
    </message>
    <message>
        <source>All messages</source>
        <translation>Tous les messages</translation>
    </message>
    <message>
        <source>Maximum messages</source>
        <translation>Nombre maximal de messages</translation>
    </message>
    <message>
        <source>Maximum warning and error messages to be shown</source>
        <translation>Nombre maximal de messages d&apos;avertissement et d&apos;erreur affichés</translation>
    </message>
</context>
<context>
    <name>ProcessProgramSPC</name>
    <message>
        <source>Execution Canceled</source>
        <translation>Exécution annulée</translation>
    </message>
    <message>
        <source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source>
        <translation>Veuillez &lt;b&gt;ouvrir&lt;/b&gt; un fichier de programme ou &lt;b&gt;écrire&lt;/b&gt; une commande </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source> [Unsaved]</source>
        <translation> [Non enregistré]</translation>
    </message>
    <message>
        <source>?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation>Impossible d&apos;enregistrer le fichier : </translation>
    </message>
    <message>
        <source>Clear error list</source>
        <translation>Vider la liste des erreurs</translation>
    </message>
    <message>
        <source>Compilando...</source>
        <translation>Compilation...</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <source>Copy error list</source>
        <translation>Copier la liste des erreurs</translation>
    </message>
    <message>
        <source>DEPRECATED</source>
        <translation>OBSOLÈTE</translation>
    </message>
    <message>
        <source>Do you want to save the changes to </source>
        <translation>Voulez-vous enregistrer les modifications de </translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation>Document enregistré</translation>
    </message>
    <message>
        <source>Error de formato</source>
        <translation>Erreur de format</translation>
    </message>
    <message>
        <source>&lt;b&gt;Aparentemente el formato del texto del error recibido desde el VorEngine no coincide con el formato definido inicialmente, por lo que no es posible navegar a la línea del código donde se produce el error&lt;/b&gt; </source>
        <translation>&lt;b&gt;Le texte de l&apos;erreur reçue du VorEngine ne semble pas avoir le format prévu ; il n&apos;est donc pas possible d&apos;aller à la ligne du code où l&apos;erreur se produit&lt;/b&gt; </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langage :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>SUGGESTION</source>
        <translation>SUGGESTION</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>USE</source>
        <translation>UTILISEZ</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Untitled document</source>
        <translation>Document sans titre</translation>
    </message>
    <message>
        <source>Vorx Command Set (*.spc)</source>
        <translation>Jeu de commandes Vorx (*.spc)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Open Program </source>
        <translation>Ouvrir un programme </translation>
    </message>
    <message>
        <source>VorX Command Set (*.spc)</source>
        <translation>Jeu de commandes VorX (*.spc)</translation>
    </message>
    <message>
        <source>Auto Indent</source>
        <translation>Indentation automatique</translation>
    </message>
    <message>
        <source>Compile the program</source>
        <translation>Compiler le programme</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Document printer</source>
        <translation>Imprimante de documents</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Go To...</source>
        <translation>Aller à...</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <source>GoTo</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langage</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Remplacer...</translation>
    </message>
    <message>
        <source>Run Program</source>
        <translation>Exécuter le programme</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Show the available commands syntax</source>
        <translation>Afficher la syntaxe des commandes disponibles</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>SyntaxClue</source>
        <translation>Aide syntaxique</translation>
    </message>
    <message>
        <source>Time/Date</source>
        <translation>Heure/Date</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>The typed code is incomplete to show a %1 assistant window</source>
        <translation>Le code saisi est incomplet pour afficher la fenêtre de l&apos;assistant %1</translation>
    </message>
</context>
<context>
    <name>ProcessTable</name>
    <message>
        <source>ERROR: Especified path doesn&apos;t exist</source>
        <translation>ERREUR : le chemin indiqué n&apos;existe pas</translation>
    </message>
    <message>
        <source>This window does not write files of this format: </source>
        <translation>Cette fenêtre n&apos;écrit pas de fichiers de ce format : </translation>
    </message>
    <message>
        <source>This format cannot be appended to; the file was left as it was: </source>
        <translation>Ce format n&apos;accepte pas d&apos;ajout ; le fichier est resté tel quel : </translation>
    </message>
    <message>
        <source>ERROR: %1 could not be written: %2</source>
        <translation>ERREUR : %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Table result was exported directly on: </source>
        <translation>Le résultat du tableau a été exporté directement dans : </translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>CSV (Label as header)</source>
        <translation>CSV (libellé en en-tête)</translation>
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
        <translation>Ordre</translation>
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
        <translation>CSV (nom en en-tête)</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Universal Filter</source>
        <translation>Filtre universel</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Sorted (</source>
        <translation>Trié (</translation>
    </message>
    <message>
        <source>) by</source>
        <translation>) par</translation>
    </message>
    <message>
        <source>   of </source>
        <translation>   de </translation>
    </message>
    <message>
        <source>   by </source>
        <translation>   par </translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entité</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Select a table</source>
        <translation>Choisissez un tableau</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Exportación finalizada</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>Seleccione al menos una tabla para exportar</source>
        <translation>Choisissez au moins un tableau à exporter</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <source>Creating Table</source>
        <translation>Création du tableau</translation>
    </message>
    <message>
        <source>Dicctionary Selection</source>
        <translation>Sélection du dictionnaire</translation>
    </message>
    <message>
        <source>Execution Canceled</source>
        <translation>Exécution annulée</translation>
    </message>
    <message>
        <source>Execution Failed</source>
        <translation>L&apos;exécution a échoué</translation>
    </message>
    <message>
        <source>Execution Finished</source>
        <translation>Exécution terminée</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <source>Table Created</source>
        <translation>Tableau créé</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source>
        <translation>&lt;b&gt;Sélectionnez au moins un dictionnaire&lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ProgramsTab</name>
    <message>
        <source>program</source>
        <translation>programme</translation>
    </message>
    <message>
        <source>Program Directories</source>
        <translation>Dossiers des programmes</translation>
    </message>
</context>
<context>
    <name>ProjectCreationWizard</name>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Assistant</translation>
    </message>
    <message>
        <source>Cancel the changes and return to the main window</source>
        <translation>Annuler les modifications et revenir à la fenêtre principale</translation>
    </message>
    <message>
        <source>Go to the next panel</source>
        <translation>Aller au panneau suivant</translation>
    </message>
    <message>
        <source>Return to the previous panel</source>
        <translation>Revenir au panneau précédent</translation>
    </message>
    <message>
        <source>Enable (or disable) the wizard navigation</source>
        <translation>Activer (ou désactiver) la navigation de l&apos;assistant</translation>
    </message>
    <message>
        <source>New Custom Project</source>
        <translation>Nouveau projet personnalisé</translation>
    </message>
    <message>
        <source>The %1 %2 is not complete yet. Are you sure you want to quit?</source>
        <translation>Le %1 %2 n&apos;est pas encore complet. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
</context>
<context>
    <name>ProjectPanels</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Selections</source>
        <translation>Sélections</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Table Styles</source>
        <translation>Styles de tableau</translation>
    </message>
    <message>
        <source>Graph Styles</source>
        <translation>Styles de graphique</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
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
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>ProjectWizardTabs</name>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Assistant</translation>
    </message>
    <message>
        <source>Enable (or Disable) the wizard navigation</source>
        <translation>Activer (ou désactiver) la navigation de l&apos;assistant</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save the project contents into a new Project file</source>
        <translation>Enregistrer le contenu du projet dans un nouveau fichier de projet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel the changes and return to the main window</source>
        <translation>Annuler les modifications et revenir à la fenêtre principale</translation>
    </message>
    <message>
        <source>New Standard Project</source>
        <translation>Nouveau projet standard</translation>
    </message>
    <message>
        <source>New Custom Project</source>
        <translation>Nouveau projet personnalisé</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Project has been modified. Save modifications?</source>
        <translation>Le projet a été modifié. Enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>PyramidGraphicBuilder</name>
    <message>
        <source># Cases</source>
        <translation>Nombre de cas</translation>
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
        <translation>Libellé</translation>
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
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barres</translation>
    </message>
    <message>
        <source>Horizontal Bar</source>
        <translation>Barres horizontales</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Stacked Bar</source>
        <translation>Barres empilées</translation>
    </message>
</context>
<context>
    <name>QCodeEditor</name>
    <message>
        <source>Untitled document</source>
        <translation>Document sans titre</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Gini Coefficient</source>
        <translation>Coefficient de Gini</translation>
    </message>
    <message>
        <source>AreaList</source>
        <translation>Liste des zones</translation>
    </message>
    <message>
        <source>Tablelist</source>
        <translation>Liste des tableaux</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Aperçu rapide</translation>
    </message>
</context>
<context>
    <name>RangeTab</name>
    <message>
        <source>Invalid MIN value in the ranges</source>
        <translation>Valeur MIN non valide dans les intervalles</translation>
    </message>
    <message>
        <source>Invalid MAX value in the ranges</source>
        <translation>Valeur MAX non valide dans les intervalles</translation>
    </message>
    <message>
        <source>Numeric variables need a range to define the scope of its values.It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each line in the grid is a range element. You can add, remove or clear the entire range grid.</source>
        <translation>Les variables numériques ont besoin d&apos;un intervalle pour définir l&apos;étendue de leurs valeurs. Il peut s&apos;agir d&apos;un seul intervalle, par exemple 0-9, ou de plusieurs intervalles (autant que nécessaire). Chaque ligne de la grille est un élément d&apos;intervalle. Vous pouvez ajouter ou retirer des éléments, ou effacer toute la grille des intervalles.</translation>
    </message>
</context>
<context>
    <name>RatioTab</name>
    <message>
        <source>Origen</source>
        <translation>Origine</translation>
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
        <translation>Ajouter un nouvel intervalle à la liste</translation>
    </message>
    <message>
        <source>Remove the selected range from the list</source>
        <translation>Retirer l&apos;intervalle sélectionné de la liste</translation>
    </message>
    <message>
        <source>Clear all ranges in the list</source>
        <translation>Effacer tous les intervalles de la liste</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ] in the </source>
        <translation>Nom de variable non valide [ %1 ] dans l&apos;</translation>
    </message>
    <message>
        <source>Invalid entity [ %1 ] in the </source>
        <translation>Entité non valide [ %1 ] dans l&apos;</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>expression</translation>
    </message>
    <message>
        <source>No especifiaction was informed in the indicator range [%1]</source>
        <translation>Aucune spécification n&apos;a été indiquée dans l&apos;intervalle de l&apos;indicateur [%1]</translation>
    </message>
    <message>
        <source>Conversion error in indicator range [%1] [%2] %3</source>
        <translation>Erreur de conversion dans l&apos;intervalle de l&apos;indicateur [%1] [%2] %3</translation>
    </message>
    <message>
        <source>Invalid MIN value in the RATIO ranges</source>
        <translation>Valeur MIN non valide dans les intervalles de RATIO</translation>
    </message>
    <message>
        <source>Invalid MAX value in the RATIO ranges</source>
        <translation>Valeur MAX non valide dans les intervalles de RATIO</translation>
    </message>
    <message>
        <source>To define a new variable as a FRACTION indicator you need to inform the source variable name to filter its categories for the %1.You can type the variable name directly in this field, or drag and drop the variable name from the dictionary.If the source variable is a previously defined variable in the program, you can drag and drop its name from the program, or copy (Ctrl-C) and paste (Ctrl-V) it.</source>
        <translation>Pour définir une nouvelle variable comme indicateur FRACTION, vous devez indiquer le nom de la variable source dont les catégories sont filtrées pour le %1. Vous pouvez saisir le nom de la variable directement dans ce champ, ou le glisser-déposer depuis le dictionnaire. Si la variable source a été définie auparavant dans le programme, vous pouvez glisser-déposer son nom depuis le programme, ou le copier (Ctrl-C) et le coller (Ctrl-V).</translation>
    </message>
    <message>
        <source>The FRACTION indicator needs a range to define the scope of the elements to be counted in the %1.It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each line in the grid is a range element. You can add, remove or clear the entire range grid.Range values can be inclusive (using the parenthesis () as separators) or exclusive (using the brackets [] as separators).These separators can be set directly in the appropriate begin and end grid columns, or you can use the Combobox to define them.</source>
        <translation>L&apos;indicateur FRACTION a besoin d&apos;un intervalle pour définir l&apos;étendue des éléments comptés dans le %1. Il peut s&apos;agir d&apos;un seul intervalle, par exemple 0-9, ou de plusieurs intervalles (autant que nécessaire). Chaque ligne de la grille est un élément d&apos;intervalle. Vous pouvez ajouter ou retirer des éléments, ou effacer toute la grille des intervalles. Les bornes des intervalles peuvent être incluses (avec les parenthèses () comme séparateurs) ou exclues (avec les crochets [] comme séparateurs). Ces séparateurs peuvent être indiqués directement dans les colonnes de début et de fin de la grille, ou à l&apos;aide de la liste déroulante.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Variable to be recoded for the RATIO</source>
        <translation>Variable à recoder pour le RATIO</translation>
    </message>
    <message>
        <source>Write the lowest limit in the range </source>
        <translation>Écrivez la limite inférieure de l&apos;intervalle </translation>
    </message>
    <message>
        <source>Write the highest limit in the range</source>
        <translation>Écrivez la limite supérieure de l&apos;intervalle</translation>
    </message>
    <message>
        <source>Minimum and Maximum range values</source>
        <translation>Valeurs minimale et maximale de l&apos;intervalle</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nom de variable non valide [ %1 ]</translation>
    </message>
    <message>
        <source>It is expected a variable from entities under [ %1 ]</source>
        <translation>Une variable des entités sous [ %1 ] est attendue</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>La variable est introuvable</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>Impossible d&apos;utiliser des variables de type String</translation>
    </message>
    <message>
        <source>To define a new variable as a RATIO indicator you need to inform the source variable name to filter its categories.You can type the variable name directly in this field, or drag and drop the variable name from the dictionary.If the source variable is a previously defined variable in the program, you can drag and drop its name from the program, or copy (Ctrl-C) and paste (Ctrl-V) it.</source>
        <translation>Pour définir une nouvelle variable comme indicateur RATIO, vous devez indiquer le nom de la variable source dont les catégories sont filtrées. Vous pouvez saisir le nom de la variable directement dans ce champ, ou le glisser-déposer depuis le dictionnaire. Si la variable source a été définie auparavant dans le programme, vous pouvez glisser-déposer son nom depuis le programme, ou le copier (Ctrl-C) et le coller (Ctrl-V).</translation>
    </message>
    <message>
        <source>The RATIO indicator needs a range to define the scope of the elements to be counted in the numerator.It can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each line in the grid is a range element. You can add, remove or clear the entire range grid.Range values can be inclusive (using the parenthesis () as separators) or exclusive (using the brackets [] as separators).These separators can be set directly in the appropriate begin and end grid columns, or you can use the Combobox to define them.</source>
        <translation>L&apos;indicateur RATIO a besoin d&apos;un intervalle pour définir l&apos;étendue des éléments comptés dans le numérateur. Il peut s&apos;agir d&apos;un seul intervalle, par exemple 0-9, ou de plusieurs intervalles (autant que nécessaire). Chaque ligne de la grille est un élément d&apos;intervalle. Vous pouvez ajouter ou retirer des éléments, ou effacer toute la grille des intervalles. Les bornes des intervalles peuvent être incluses (avec les parenthèses () comme séparateurs) ou exclues (avec les crochets [] comme séparateurs). Ces séparateurs peuvent être indiqués directement dans les colonnes de début et de fin de la grille, ou à l&apos;aide de la liste déroulante.</translation>
    </message>
    <message>
        <source>The LOWEST and HIGHEST buttons can be used to establish the minimum and maximum values for a range.If clicked, they will assign the lowest or highest value to the range where the cursor is.LOWEST is for the starting range value and HIGHEST is for the ending range value.The actual minimum and maximum values will depend if the variable is INTEGER or REAL. </source>
        <translation>Les boutons LOWEST et HIGHEST servent à établir les valeurs minimale et maximale d&apos;un intervalle. Un clic affecte la valeur la plus basse ou la plus haute à l&apos;intervalle où se trouve le curseur. LOWEST sert pour la valeur de début de l&apos;intervalle et HIGHEST pour la valeur de fin. Les valeurs minimale et maximale effectives dépendent du type de la variable, INTEGER ou REAL. </translation>
    </message>
</context>
<context>
    <name>RecentFileMenu</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>RecodeTab</name>
    <message>
        <source>Origen</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Variable to be recoded </source>
        <translation>Variable à recoder </translation>
    </message>
    <message>
        <source>Set ELSE value</source>
        <translation>Définir la valeur ELSE</translation>
    </message>
    <message>
        <source>Code for the ELSE clause</source>
        <translation>Code de la clause ELSE</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>No complete recode intervals were specified</source>
        <translation>Aucun intervalle de recodage complet n&apos;a été indiqué</translation>
    </message>
    <message>
        <source>Defined variable by a VORCODE statement should be of type INTEGER or BOOL</source>
        <translation>La variable définie par un recodage doit être de type INTEGER ou BOOL</translation>
    </message>
    <message>
        <source>Invalid From value in the RECODE ranges</source>
        <translation>Valeur De non valide dans les intervalles de RECODE</translation>
    </message>
    <message>
        <source>Invalid To value in the RECODE ranges</source>
        <translation>Valeur À non valide dans les intervalles de RECODE</translation>
    </message>
    <message>
        <source>Invalid Code clause in the RECODE ranges</source>
        <translation>Code non valide dans les intervalles de RECODE</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Retirer l&apos;élément sélectionné de la liste</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Effacer tous les éléments de la liste</translation>
    </message>
    <message>
        <source>Insert LOWEST code in the list element</source>
        <translation>Insérer le code LOWEST dans l&apos;élément de la liste</translation>
    </message>
    <message>
        <source>Insert HIGHEST code in the list element</source>
        <translation>Insérer le code HIGHEST dans l&apos;élément de la liste</translation>
    </message>
    <message>
        <source>ELSE</source>
        <translation>ELSE</translation>
    </message>
    <message>
        <source>Range values writting in the format min_val, max_val and to_val or a list of values to be recoded to to_val</source>
        <translation>Valeurs d&apos;intervalle écrites au format min_val, max_val et to_val, ou liste de valeurs à recoder en to_val</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nom de variable non valide [ %1 ]</translation>
    </message>
    <message>
        <source> in the [RECODE] expression
</source>
        <translation> dans l&apos;expression [RECODE]
</translation>
    </message>
    <message>
        <source>It is expected a variable from entities over [ %1 ]</source>
        <translation>Une variable des entités au-dessus de [ %1 ] est attendue</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>La variable est introuvable</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>Impossible d&apos;utiliser des variables de type String</translation>
    </message>
    <message>
        <source>To recode a variable in category groups you need to inform the name of the source variable to be recoded.You can type the variable name directly in this field, or drag and drop the variable name from the dictionary.If the source variable is a previously defined variable in the program, you can drag and drop its name from the Command Editor, or copy (Ctrl-C) and paste (Ctrl-V) it. </source>
        <translation>Pour recoder une variable en groupes de catégories, vous devez indiquer le nom de la variable source à recoder. Vous pouvez saisir le nom de la variable directement dans ce champ, ou le glisser-déposer depuis le dictionnaire. Si la variable source a été définie auparavant dans le programme, vous pouvez glisser-déposer son nom depuis l&apos;éditeur de commandes, ou le copier (Ctrl-C) et le coller (Ctrl-V). </translation>
    </message>
    <message>
        <source>The LOWEST and HIGHEST buttons can be used to establish the minimum and maximum values for a range.If clicked, they will assign the lowest or highest value to the range where the cursor is.LOWEST is for the starting range value and HIGHEST is for the ending range value.The actual minimum and maximum values will depend if the variable is INTEGER or REAL. </source>
        <translation>Les boutons LOWEST et HIGHEST servent à établir les valeurs minimale et maximale d&apos;un intervalle. Un clic affecte la valeur la plus basse ou la plus haute à l&apos;intervalle où se trouve le curseur. LOWEST sert pour la valeur de début de l&apos;intervalle et HIGHEST pour la valeur de fin. Les valeurs minimale et maximale effectives dépendent du type de la variable, INTEGER ou REAL. </translation>
    </message>
    <message>
        <source>The ELSE button is used to establish a value for the new defined variable if the incoming value does not satisfy any of the recode ranges.If clicked, it opens an edit field for you to enter the ELSE value.If an ELSE value is not informed, the incoming values that does not satisfy any recode ranges will be assigned as it is to the defined variable.The ELSE value has to be a positive integer, or one of the words TRUE or FALSE if the recoded variable is BOOL. </source>
        <translation>Le bouton ELSE sert à établir une valeur pour la nouvelle variable définie quand la valeur reçue ne satisfait aucun des intervalles de recodage. Un clic ouvre un champ de saisie pour la valeur ELSE. Si aucune valeur ELSE n&apos;est indiquée, les valeurs reçues qui ne satisfont aucun intervalle de recodage sont affectées telles quelles à la variable définie. La valeur ELSE doit être un entier positif, ou l&apos;un des mots TRUE ou FALSE si la variable recodée est BOOL. </translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>VorX Dictionary Report</source>
        <translation>Rapport de dictionnaire de VorX</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Geographic Area</source>
        <translation>Zone géographique</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Universal Filter</source>
        <translation>Filtre universel</translation>
    </message>
    <message>
        <source>Sorted (</source>
        <translation>Trié (</translation>
    </message>
    <message>
        <source>) by</source>
        <translation>) par</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entité</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Crosstab</source>
        <translation>Tableau croisé</translation>
    </message>
    <message>
        <source>of </source>
        <translation>de </translation>
    </message>
    <message>
        <source>by </source>
        <translation>par </translation>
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
        <translation>SO</translation>
    </message>
    <message>
        <source>MV</source>
        <translation>VM</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Comptage</translation>
    </message>
    <message>
        <source>Cumulative %</source>
        <translation>% cumulé</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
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
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Table operation</source>
        <translation>Opération sur tableaux</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Area list</source>
        <translation>Liste des zones</translation>
    </message>
    <message>
        <source>Table list</source>
        <translation>Liste de tableaux</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>Sans type</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Whole database</source>
        <translation>Toute la base de données</translation>
    </message>
</context>
<context>
    <name>ResultTreeViewContextMenu</name>
    <message>
        <source>Exportar Selección</source>
        <translation>Exporter la sélection</translation>
    </message>
    <message>
        <source>Seleccionar Todo</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deseleccionar Todo</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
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
        <translation>Assistant RUNDEF_</translation>
    </message>
</context>
<context>
    <name>RundefCentralWidget</name>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>RUNDEF</source>
        <translation>RUNDEF</translation>
    </message>
    <message>
        <source>Selection inline</source>
        <translation>Sélection en ligne</translation>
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
        <translation>Facultatif, pour définir un nom de programme. Une chaîne alphanumérique commençant par une lettre, sans espaces </translation>
    </message>
    <message>
        <source>my_program</source>
        <translation>mon_programme</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Optional, to define a program title. Free text </source>
        <translation>Facultatif, pour définir un titre de programme. Texte libre </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Choose one of the available selection files in the list</source>
        <translation>Choisissez un des fichiers de sélection de la liste</translation>
    </message>
    <message>
        <source>Choose a selection file</source>
        <translation>Choisissez un fichier de sélection</translation>
    </message>
    <message>
        <source>Delete the selection file and select ALL cases</source>
        <translation>Supprimer le fichier de sélection et sélectionner TOUS les cas</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Label for the geographical selection file</source>
        <translation>Libellé du fichier de sélection géographique</translation>
    </message>
    <message>
        <source>Label for the filter expression</source>
        <translation>Libellé de l&apos;expression du filtre</translation>
    </message>
    <message>
        <source>Pre-defined filter expressions</source>
        <translation>Expressions de filtre prédéfinies</translation>
    </message>
    <message>
        <source>Enter here the entities and codes for the selection</source>
        <translation>Saisissez ici les entités et les codes de la sélection</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entité</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entités</translation>
    </message>
    <message>
        <source>Code Size:</source>
        <translation>Taille du code :</translation>
    </message>
    <message>
        <source>Indicates the size of the composite code</source>
        <translation>Indique la taille du code composé</translation>
    </message>
    <message>
        <source>Add an element in the list</source>
        <translation>Ajouter un élément à la liste</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Retirer l&apos;élément sélectionné de la liste</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Effacer tous les éléments de la liste</translation>
    </message>
    <message>
        <source>Number of decimals to be used in the whole program. The default is stablished in preferences </source>
        <translation>Nombre de décimales utilisé dans tout le programme. La valeur par défaut est établie dans les préférences </translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Dictionary filename</source>
        <translation>Nom du fichier de dictionnaire</translation>
    </message>
    <message>
        <source>Choose a table style file</source>
        <translation>Choisissez un fichier de style de tableau</translation>
    </message>
    <message>
        <source>Clean the table style file entry</source>
        <translation>Vider le champ du fichier de style de tableau</translation>
    </message>
    <message>
        <source>Choose a graph style file</source>
        <translation>Choisissez un fichier de style de graphique</translation>
    </message>
    <message>
        <source>Clean the graph style file entry</source>
        <translation>Vider le champ du fichier de style de graphique</translation>
    </message>
    <message>
        <source>Choose a map style file</source>
        <translation>Choisissez un fichier de style de carte</translation>
    </message>
    <message>
        <source>Clean the map style file entry</source>
        <translation>Vider le champ du fichier de style de carte</translation>
    </message>
    <message>
        <source>Composition file to be used as the table style for all the tables in the program</source>
        <translation>Fichier de composition à utiliser comme style de tous les tableaux du programme</translation>
    </message>
    <message>
        <source>Composition file to be used as the graph style for all the table graphs in the program</source>
        <translation>Fichier de composition à utiliser comme style de graphique de tous les graphiques de tableau du programme</translation>
    </message>
    <message>
        <source>Composition file to be used as the map style for all the table maps in the program</source>
        <translation>Fichier de composition à utiliser comme style de carte de toutes les cartes de tableau du programme</translation>
    </message>
    <message>
        <source>The input [%1] table style file does not exists</source>
        <translation>Le fichier de style de tableau [%1] indiqué n&apos;existe pas</translation>
    </message>
    <message>
        <source>The input [%1] graph style file does not exists</source>
        <translation>Le fichier de style de graphique [%1] indiqué n&apos;existe pas</translation>
    </message>
    <message>
        <source>The input [%1] map style file does not exists</source>
        <translation>Le fichier de style de carte [%1] indiqué n&apos;existe pas</translation>
    </message>
    <message>
        <source>The maximum elements number has been reached</source>
        <translation>Le nombre maximal d&apos;éléments est atteint</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>Fichiers de sélection VorX (*.json)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>RUNDEF is an optional command, to establish the overall conditions and options of the program environment. If it exists, it has to be unique and be the very first command in the program (only comments can come before the RUNDEF).As the command itself is optional, all its clauses are also optional.</source>
        <translation>RUNDEF est une commande facultative qui établit les conditions et les options générales de l&apos;environnement du programme. Si elle est présente, elle doit être unique et être la toute première commande du programme (seuls des commentaires peuvent précéder RUNDEF). Comme la commande elle-même est facultative, toutes ses clauses le sont aussi.</translation>
    </message>
    <message>
        <source>Name - to define a program name. An alphanumeric string, starting with a letter, no intervening blanks.</source>
        <translation>Nom - pour définir un nom de programme. Une chaîne alphanumérique commençant par une lettre, sans espaces.</translation>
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
        <translation>Sélection - pour indiquer la sélection géographique qui définit la zone de la base de données à laquelle le programme s&apos;applique.
La valeur par défaut est TOUTE la base de données. La liste déroulante affiche tous les fichiers de sélection enregistrés dans le projet. 
Si aucun ne convient, vous pouvez construire une sélection simple avec l&apos;option INLINE SELECTION, ou chercher un fichier de sélection avec le bouton de navigation à droite de la liste déroulante.
Construire une INLINE SELECTION - Après avoir choisi cette option, allez à l&apos;onglet Sélection en ligne.
Chaque ligne de la grille est un élément de la sélection. Il peut s&apos;agir d&apos;un seul élément ou d&apos;un élément composé de plusieurs éléments. Un élément a le nom d&apos;une entité, un code (et éventuellement un libellé).
 Pour créer un élément, choisissez l&apos;entité voulue dans la liste déroulante des entités, puis glissez-déposez son nom sur la ligne de l&apos;élément.
Définissez ensuite le code de l&apos;élément, qui doit avoir le même nombre de positions que le code de l&apos;entité.
 Par exemple, si vous définissez un COUNTY dans la base de données ZERV, indiquez 5 pour le premier comté, 6 pour le deuxième, etc.
 Pour sélectionner un DISTRICT, vous devez indiquer le code complet, composé du code du comté et du code du district, comme 503.</translation>
    </message>
    <message>
        <source>FILTER - to define a logical expression that will be used as a filter for the program to choose the database records for processing. If the expression result is TRUE, the record will be processed.
There are three ways to establish a Filter expression:
1. Write the expression directly in the field (you can drag and drop variable names from the dictionary);
2. Call the Expression builder using the button at the right side of the Filter field;
3. Use one of the FILTER expressions belonging to the Project (choose the expression in the combobox below the Filter field).</source>
        <translation>FILTER - pour définir une expression logique qui sert de filtre au programme pour choisir les enregistrements de la base de données à traiter. Si le résultat de l&apos;expression est TRUE, l&apos;enregistrement est traité.
Il y a trois façons d&apos;établir une expression de filtre :
1. Écrire l&apos;expression directement dans le champ (vous pouvez glisser-déposer des noms de variables depuis le dictionnaire) ;
2. Appeler le générateur d&apos;expressions avec le bouton à droite du champ Filtre ;
3. Utiliser l&apos;une des expressions FILTER du projet (choisissez l&apos;expression dans la liste déroulante sous le champ Filtre).</translation>
    </message>
    <message>
        <source>Decimals - number of decimal places to be used by all table commands. The default is established in Preferences.</source>
        <translation>Décimales - nombre de décimales utilisé par toutes les commandes de tableau. La valeur par défaut est établie dans les Préférences.</translation>
    </message>
    <message>
        <source>No automatic weight - to override the usage of the automatic weight established in Preferences, for all the program calculations. For databases storing sample surveys, the weighting factor can be determined for each entity, and the program uses this weight when doing the table calculations. This option forces the program to do the calculations not using the weights.</source>
        <translation>Sans pondération automatique - pour ne pas appliquer la pondération automatique établie dans les Préférences, dans tous les calculs du programme. Pour les bases de données d&apos;enquêtes par sondage, le facteur de pondération peut être déterminé pour chaque entité, et le programme utilise cette pondération dans les calculs des tableaux. Cette option force le programme à faire les calculs sans les pondérations.</translation>
    </message>
    <message>
        <source>Automatic weight - to force the usage of the automatic weight, even if it was not stated established in Preferences.</source>
        <translation>Pondération automatique - pour forcer l&apos;utilisation de la pondération automatique, même si elle n&apos;est pas établie dans les Préférences.</translation>
    </message>
    <message>
        <source>Table style file - sets the style for the presentation of all the tables in the program. It defines elements such as footnotes, the placement of totals, etc.</source>
        <translation>Fichier de style de tableau - définit le style de présentation de tous les tableaux du programme. Il définit des éléments comme les notes de bas de page, la position des totaux, etc.</translation>
    </message>
    <message>
        <source>Graph style file - sets the style for the presentation of all the table graphs in the program. It defines elements such as the graph type, the color scheme, two or three dimensions, etc.</source>
        <translation>Fichier de style de graphique - définit le style de présentation de tous les graphiques de tableau du programme. Il définit des éléments comme le type de graphique, le jeu de couleurs, deux ou trois dimensions, etc.</translation>
    </message>
    <message>
        <source>Map style file - sets the style for the presentation of all the table maps in the program. It defines elements such as legends, north arrow, coloring, line widths, etc.</source>
        <translation>Fichier de style de carte - définit le style de présentation de toutes les cartes de tableau du programme. Il définit des éléments comme les légendes, la flèche du nord, la coloration, l&apos;épaisseur des traits, etc.</translation>
    </message>
    <message>
        <source>RUNDEF is an optional command, to establish the overall conditions and options of the program environment. If it exists, it has to be unique and be the very first command in the program (only comments can come before the RUNDEF).

As the command itself is optional, all its clauses are also optional.

This field is used to define a program name. An alphanumeric string, starting with a letter, no intervening blanks.</source>
        <translation>RUNDEF est une commande facultative qui établit les conditions et les options générales de l&apos;environnement du programme. Si elle est présente, elle doit être unique et être la toute première commande du programme (seuls des commentaires peuvent précéder RUNDEF).

Comme la commande elle-même est facultative, toutes ses clauses le sont aussi.

Ce champ sert à définir un nom de programme. Une chaîne alphanumérique commençant par une lettre, sans espaces.</translation>
    </message>
    <message>
        <source>The RUNDEF Title is optional and comes in a free text format.It can be useful to find a program in a crowded directory, since it is shown in the VorX Explorer.</source>
        <translation>Le titre de RUNDEF est facultatif et s&apos;écrit en texte libre. Il peut aider à retrouver un programme dans un dossier encombré, car il est affiché dans l&apos;explorateur VorX.</translation>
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
        <translation>SELECTION - pour indiquer la sélection géographique qui définit la zone de la base de données à laquelle le programme s&apos;applique.

La valeur par défaut est TOUTE la base de données.
La liste déroulante affiche tous les fichiers de sélection enregistrés dans le projet. Si aucun ne convient, vous pouvez construire une sélection simple avec l&apos;option INLINE SELECTION, ou chercher un fichier de sélection avec le bouton de navigation à droite de la liste déroulante.

Construire une INLINE SELECTION - Après avoir choisi cette option, allez à l&apos;onglet Sélection en ligne. Chaque ligne de la grille est un élément de la sélection.
Il peut s&apos;agir d&apos;un seul élément ou d&apos;un élément composé de plusieurs éléments. Un élément a le nom d&apos;une entité et un code.
Pour créer un élément, choisissez l&apos;entité voulue dans la liste déroulante des entités, puis glissez-déposez son nom sur la ligne de l&apos;élément. Définissez ensuite le code de l&apos;élément, qui doit avoir le même nombre de positions que le code de l&apos;entité.
Par exemple, si vous définissez un COUNTY dans la base de données ZERV, indiquez 05 pour le premier comté, 06 pour le deuxième, etc.
Pour sélectionner un DISTRICT, vous devez indiquer le code complet, composé du code du comté et du code du district, comme 0503.</translation>
    </message>
    <message>
        <source>FILTER - to define a logical expression that will be used as a filter for the program to choose the database records for processing. If the expression result is TRUE, the record will be processed.
There are three ways to establish a FILTER expression:
1. Write the expression directly in the field (you can drag and drop variable names from the dictionary);
2. Call the Expression Builder using the button at the right side of the Filter field;
3. Use one of the predefined FILTER expressions belonging to the Project (choose the expression in the combobox below the Filter field).</source>
        <translation>FILTER - pour définir une expression logique qui sert de filtre au programme pour choisir les enregistrements de la base de données à traiter. Si le résultat de l&apos;expression est TRUE, l&apos;enregistrement est traité.
Il y a trois façons d&apos;établir une expression FILTER :
1. Écrire l&apos;expression directement dans le champ (vous pouvez glisser-déposer des noms de variables depuis le dictionnaire) ;
2. Appeler le générateur d&apos;expressions avec le bouton à droite du champ Filtre ;
3. Utiliser l&apos;une des expressions FILTER prédéfinies du projet (choisissez l&apos;expression dans la liste déroulante sous le champ Filtre).</translation>
    </message>
    <message>
        <source>Here you can choose any of the filter expressions predefined in the Project.If you think you will use an expression very often, use the Main menu to show the Project and add the expression there.After doing that the expression will be available every time you need a filter. </source>
        <translation>Vous pouvez choisir ici l&apos;une des expressions de filtre prédéfinies dans le projet. Si vous pensez utiliser une expression très souvent, utilisez le menu principal pour afficher le projet et y ajouter l&apos;expression. Elle sera ensuite disponible chaque fois que vous aurez besoin d&apos;un filtre. </translation>
    </message>
    <message>
        <source>The Filter Label is optional, it is used to describe the filter expression, and to be displayed in the table outputs.</source>
        <translation>Le libellé du filtre est facultatif ; il sert à décrire l&apos;expression du filtre et à l&apos;afficher dans les sorties des tableaux.</translation>
    </message>
    <message>
        <source>Number of decimal places to be used by all table commands. The default is established in Preferences.</source>
        <translation>Nombre de décimales utilisé par toutes les commandes de tableau. La valeur par défaut est établie dans les Préférences.</translation>
    </message>
    <message>
        <source>The Table style file is optional, it sets the way the tables in the program will be formatted.</source>
        <translation>Le fichier de style de tableau est facultatif ; il définit la mise en forme des tableaux du programme.</translation>
    </message>
    <message>
        <source>The Graph style file is optional, it sets the way the table graphs in the program will be formatted.</source>
        <translation>Le fichier de style de graphique est facultatif ; il définit la mise en forme des graphiques de tableau du programme.</translation>
    </message>
    <message>
        <source>The Map style file is optional, it sets the way the table maps in the program will be formatted.</source>
        <translation>Le fichier de style de carte est facultatif ; il définit la mise en forme des cartes de tableau du programme.</translation>
    </message>
    <message>
        <source>This combobox is for you to choose the entity you want to use as the inline selection and drag it to the inline list.
After that, enter the entity code in the list.
Do not forget to use the entity complete code, padded with left zeros if needed.
For example, the complete code for the district 03 of county 5 is 503.
You can do that as many times as you need to build the geographic selection filter.
You can combine different entity levels, for example, selecting a whole county and a district of another county. </source>
        <translation>Cette liste déroulante vous permet de choisir l&apos;entité à utiliser comme sélection en ligne et de la glisser dans la liste en ligne.
Saisissez ensuite le code de l&apos;entité dans la liste.
N&apos;oubliez pas d&apos;utiliser le code complet de l&apos;entité, complété par des zéros à gauche si nécessaire.
Par exemple, le code complet du district 03 du comté 5 est 503.
Vous pouvez le faire autant de fois que nécessaire pour construire le filtre de sélection géographique.
Vous pouvez combiner différents niveaux d&apos;entités, par exemple sélectionner tout un comté et un district d&apos;un autre comté. </translation>
    </message>
    <message>
        <source>The INLINE selection is an optional parameter that might be used to build a very fast geographical selection in the database.
Each element represents an area in the database. The element has an entity, a code, and optionally a label.
The entity definition can be done directly, writing its name in the first column of the element list, or dragging and dropping the entity name from the Entities combobox at the right side of the element list.
The element code is the compounded code of the element entity, that is, the full code of the element, a combination of the entity code plus the codes of the elements of the mother entities.
The entity code itself does not identify uniquely the area, unless the entity is the first in the database hierarchy.
The code has to have the exact number of characters of the compounded code.
For example, the compounded code for the DISTRICT entity has 3 characters (1 for the mother entity, which is the COUNTY, and 2 for the district itself). </source>
        <translation>La sélection INLINE est un paramètre facultatif qui permet de construire très rapidement une sélection géographique dans la base de données.
Chaque élément représente une zone de la base de données. L&apos;élément a une entité, un code et, éventuellement, un libellé.
L&apos;entité peut être définie directement, en écrivant son nom dans la première colonne de la liste des éléments, ou en glissant-déposant le nom de l&apos;entité depuis la liste déroulante Entités à droite de la liste des éléments.
Le code de l&apos;élément est le code composé de l&apos;entité de l&apos;élément, c&apos;est-à-dire le code complet de l&apos;élément : la combinaison du code de l&apos;entité et des codes des éléments des entités mères.
Le code de l&apos;entité seul n&apos;identifie pas la zone de façon unique, sauf si l&apos;entité est la première de la hiérarchie de la base de données.
Le code doit avoir exactement le nombre de caractères du code composé.
Par exemple, le code composé de l&apos;entité DISTRICT a 3 caractères (1 pour l&apos;entité mère, COUNTY, et 2 pour le district lui-même). </translation>
    </message>
</context>
<context>
    <name>RundefText</name>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>Le texte [ %1 ] ne peut pas être écrit dans la commande</translation>
    </message>
</context>
<context>
    <name>SampleTab</name>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Systematic</source>
        <translation>Systématique</translation>
    </message>
    <message>
        <source>Sample Number</source>
        <translation>Nombre de l&apos;échantillon</translation>
    </message>
    <message>
        <source>Sampling type (Random o Systematic)</source>
        <translation>Type d&apos;échantillonnage (aléatoire ou systématique)</translation>
    </message>
    <message>
        <source>One of every X cases or random number between 1 to X</source>
        <translation>Un cas sur X ou nombre aléatoire entre 1 et X</translation>
    </message>
    <message>
        <source>Sample field should be numeric</source>
        <translation>Le champ d&apos;échantillon doit être numérique</translation>
    </message>
    <message>
        <source>Sample Systematic needs a variable of type BOOL</source>
        <translation>L&apos;échantillon systématique exige une variable de type BOOL</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>For the RANDOM selection, this number is the upper limit for the system to generate the random number.For example, RANDOM 30, and the variable is defined at the person level, the system will generate a random number between 1 and 30 (inclusive both) for every person in the database, and then you can use it to process or not the persons. The SYSTEMATIC selection uses this number as a counter, and every time the counter is reached the case is selected.For example, SYSTEMATIC 5, and the variable is defined at the household level, the system will set this variable as true for every 5th household.If this number is not stated, the default is defined in Preferences. Examples:define PERSON.SELECT as SAMPLE RANDOM 100 type INTEGERfrequency PERSON.SEX for PERSON.SELECT &lt;= 80	//selecting randomly 80% of the personsdefine HOUSIN.SELECT as SAMPLE SYSTEMATIC 3 type BOOL frequency HOUSIN.CARS for HOUSIN.SELECT = TRUE	//selecting systematically one of every third household</source>
        <translation>Pour la sélection RANDOM, ce nombre est la limite supérieure du nombre aléatoire tiré par le système. Par exemple, avec RANDOM 30 et une variable définie au niveau de la personne, le système tire un nombre aléatoire entre 1 et 30 (bornes comprises) pour chaque personne de la base de données ; vous pouvez ensuite l&apos;utiliser pour traiter ou non les personnes. La sélection SYSTEMATIC utilise ce nombre comme compteur : chaque fois que le compteur est atteint, le cas est sélectionné. Par exemple, avec SYSTEMATIC 5 et une variable définie au niveau du ménage, le système met cette variable à vrai pour un ménage sur 5. Si ce nombre n&apos;est pas indiqué, la valeur par défaut est définie dans les Préférences. Exemples :define PERSON.SELECT as SAMPLE RANDOM 100 type INTEGERfrequency PERSON.SEX for PERSON.SELECT &lt;= 80	//sélection aléatoire de 80 % des personnesdefine HOUSIN.SELECT as SAMPLE SYSTEMATIC 3 type BOOL frequency HOUSIN.CARS for HOUSIN.SELECT = TRUE	//sélection systématique d&apos;un ménage sur trois</translation>
    </message>
    <message>
        <source>Sampling variables are used to help in selecting cases to be processed. For example, you want to process 10% of the persons in the database.You can do that by generating a random number for every person, and everytime this number is below or equal to 10 the person will be processed (RANDOM method), or you select every 10th person to process (SYSTEMATIC method).The calculation of a sampling variable has two types, RANDOM and SYSTEMATIC.RANDOM is used to pick a case by chance, selecting a number between 1 and the sample limit. A sample RANDOM variable should be of type INTEGER.SYSTEMATIC is used to pick one of every xth case, for example, one of every 5th person. A SYSTEMATIC variable should be of type BOOL.</source>
        <translation>Les variables d&apos;échantillonnage aident à sélectionner les cas à traiter. Par exemple, vous voulez traiter 10 % des personnes de la base de données. Vous pouvez tirer un nombre aléatoire pour chaque personne et traiter la personne chaque fois que ce nombre est inférieur ou égal à 10 (méthode RANDOM), ou sélectionner une personne sur 10 (méthode SYSTEMATIC). Le calcul d&apos;une variable d&apos;échantillonnage est de deux types, RANDOM et SYSTEMATIC. RANDOM sert à choisir un cas au hasard, en tirant un nombre entre 1 et la limite de l&apos;échantillon. Une variable d&apos;échantillon RANDOM doit être de type INTEGER. SYSTEMATIC sert à choisir un cas sur x, par exemple une personne sur 5. Une variable SYSTEMATIC doit être de type BOOL.</translation>
    </message>
</context>
<context>
    <name>SavePanelTab</name>
    <message>
        <source>Save variable</source>
        <translation>Enregistrer la variable</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Le nom du fichier est vide</translation>
    </message>
    <message>
        <source>Save VorX data file </source>
        <translation>Enregistrer le fichier de données VorX </translation>
    </message>
    <message>
        <source>The variable cannot be saved into the database file [ %1 ]</source>
        <translation>La variable ne peut pas être enregistrée dans le fichier de la base [ %1 ]</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written in the command</source>
        <translation>Le texte [ %1 ] ne peut pas être écrit dans la commande</translation>
    </message>
    <message>
        <source>Mark to state the SAVE clause in the program</source>
        <translation>Cochez pour indiquer la clause SAVE dans le programme</translation>
    </message>
    <message>
        <source>Filename for the output file to store the variable values</source>
        <translation>Nom du fichier de sortie où stocker les valeurs de la variable</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Search for Output Filename</source>
        <translation>Rechercher le nom du fichier de sortie</translation>
    </message>
    <message>
        <source>Prevent the system asking permission to override the output file </source>
        <translation>Empêcher le système de demander l&apos;autorisation d&apos;écraser le fichier de sortie </translation>
    </message>
    <message>
        <source> Alias name (optional) of the new variable</source>
        <translation> Alias (facultatif) de la nouvelle variable</translation>
    </message>
    <message>
        <source>Group name (optional) of the new variable</source>
        <translation>Nom du groupe (facultatif) de la nouvelle variable</translation>
    </message>
    <message>
        <source>Vor7 File (*.vbf);;V+ File (*.bin);;All files (*)</source>
        <translation>Fichier Vor7 (*.vbf);;Fichier V+ (*.bin);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>If you want to save the defined variable permanently in the database, you have to choose a file to store the variable values.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system to ask for permision to rewrite the file if it already exists. </source>
        <translation>Si vous voulez enregistrer la variable définie de façon permanente dans la base de données, vous devez choisir un fichier où stocker ses valeurs.
Vous pouvez écrire le nom du fichier directement dans le champ, ou utiliser le bouton de droite pour parcourir les dossiers et trouver le dossier et le nom du fichier.
La case Écraser (OVERWRITE) empêche le système de demander l&apos;autorisation de réécrire le fichier s&apos;il existe déjà. </translation>
    </message>
    <message>
        <source>Check it if you want to save the defined variable into the database.
There is no need to save a variable, unless you are going to use it often, or in other programs,or you want that other users have access to it.
If you really want to store it into the database, do not forget to save the dictionary after executing the program.</source>
        <translation>Cochez cette case si vous voulez enregistrer la variable définie dans la base de données.
Il n&apos;est pas nécessaire d&apos;enregistrer une variable, sauf si vous allez l&apos;utiliser souvent, ou dans d&apos;autres programmes, ou si vous voulez que d&apos;autres utilisateurs y aient accès.
Si vous voulez vraiment la stocker dans la base de données, n&apos;oubliez pas d&apos;enregistrer le dictionnaire après l&apos;exécution du programme.</translation>
    </message>
</context>
<context>
    <name>SaveTab</name>
    <message>
        <source>Save Table</source>
        <translation>Enregistrer le tableau</translation>
    </message>
    <message>
        <source>Mark to save the table in an output file</source>
        <translation>Cochez pour enregistrer le tableau dans un fichier de sortie</translation>
    </message>
    <message>
        <source>Choose the output file type for the table</source>
        <translation>Choisissez le type de fichier de sortie du tableau</translation>
    </message>
    <message>
        <source>Search for Output Filename</source>
        <translation>Rechercher le nom du fichier de sortie</translation>
    </message>
    <message>
        <source>Clear the table filename field</source>
        <translation>Effacer le champ du nom de fichier du tableau</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Overwrite the Output File</source>
        <translation>Écraser le fichier de sortie</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>Mark to save the graph in an output file</source>
        <translation>Cochez pour enregistrer le graphique dans un fichier de sortie</translation>
    </message>
    <message>
        <source>Choose the output file for the graph</source>
        <translation>Choisissez le fichier de sortie du graphique</translation>
    </message>
    <message>
        <source>Name for the output graph file</source>
        <translation>Nom du fichier de sortie du graphique</translation>
    </message>
    <message>
        <source>Clear the graph filename field</source>
        <translation>Effacer le champ du nom de fichier du graphique</translation>
    </message>
    <message>
        <source>Choose the output graph format </source>
        <translation>Choisissez le format du graphique de sortie </translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Graph format</source>
        <translation>Format du graphique</translation>
    </message>
    <message>
        <source>Table filename must be informed</source>
        <translation>Le nom du fichier du tableau doit être indiqué</translation>
    </message>
    <message>
        <source>Graph filename must be informed</source>
        <translation>Le nom du fichier du graphique doit être indiqué</translation>
    </message>
    <message>
        <source>Output data file </source>
        <translation>Fichier de données de sortie </translation>
    </message>
    <message>
        <source>Output graph file </source>
        <translation>Fichier du graphique de sortie </translation>
    </message>
    <message>
        <source>Excel files (*.xlsx);;All files (*)</source>
        <translation>Fichiers Excel (*.xlsx);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp);;Enhanced meta files (*.emf);;Windows meta files (*.wmf);;All files (*.*)</source>
        <translation>Fichiers bitmap (*.bmp);;Métafichiers améliorés (*.emf);;Métafichiers Windows (*.wmf);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Untitled.xlsx</source>
        <translation>SansTitre.xlsx</translation>
    </message>
    <message>
        <source>Untitled.bmp</source>
        <translation>SansTitre.bmp</translation>
    </message>
    <message>
        <source>If you want to save the graph into an output file, you have to choose a filename to store it.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system to ask for permision to rewrite the file if it already exists. </source>
        <translation>Si vous voulez enregistrer le graphique dans un fichier de sortie, vous devez choisir un nom de fichier où le stocker.
Vous pouvez écrire le nom du fichier directement dans le champ, ou utiliser le bouton de droite pour parcourir les dossiers et trouver le dossier et le nom du fichier.
La case Écraser (OVERWRITE) empêche le système de demander l&apos;autorisation de réécrire le fichier s&apos;il existe déjà. </translation>
    </message>
    <message>
        <source>Check it if you want to save the table into an output file.
There is no need to save a table in advance, unless you are going to use it with a different software.
Besides, you still can decide upon saving the table after executing the program, by right clicking in the output list. </source>
        <translation>Cochez cette case si vous voulez enregistrer le tableau dans un fichier de sortie.
Il n&apos;est pas nécessaire d&apos;enregistrer un tableau à l&apos;avance, sauf si vous allez l&apos;utiliser dans un autre logiciel.
De plus, vous pouvez encore décider d&apos;enregistrer le tableau après l&apos;exécution du programme, par un clic droit dans la liste des sorties. </translation>
    </message>
    <message>
        <source>You have to decide upon a file type to write the table or leave the system choose it for you (the default option). </source>
        <translation>Vous devez choisir un type de fichier pour écrire le tableau, ou laisser le système le choisir pour vous (option par défaut). </translation>
    </message>
    <message>
        <source>You have to decide upon a file type to write the graph or leave the system choose it for you (the default option).</source>
        <translation>Vous devez choisir un type de fichier pour écrire le graphique, ou laisser le système le choisir pour vous (option par défaut).</translation>
    </message>
    <message>
        <source>If you want to save the table into an output file, you have to choose a filename to store it.
You can write the filename directly in the field, or use the right button to navigate and find the directory and the filename.
The OVERWRITE checkbox is used to prevent the system to ask for permision to rewrite the file if it already exists. </source>
        <translation>Si vous voulez enregistrer le tableau dans un fichier de sortie, vous devez choisir un nom de fichier où le stocker.
Vous pouvez écrire le nom du fichier directement dans le champ, ou utiliser le bouton de droite pour parcourir les dossiers et trouver le dossier et le nom du fichier.
La case Écraser (OVERWRITE) empêche le système de demander l&apos;autorisation de réécrire le fichier s&apos;il existe déjà. </translation>
    </message>
    <message>
        <source>You have to decide upon a graph format or leave the system choose it for you (the default option).
The default might be established in the graph style files. </source>
        <translation>Vous devez choisir un format de graphique, ou laisser le système le choisir pour vous (option par défaut).
La valeur par défaut peut être établie dans les fichiers de style de graphique. </translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barres</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Age Pyramid</source>
        <translation>Pyramide des âges</translation>
    </message>
</context>
<context>
    <name>Segregation</name>
    <message>
        <source>Select Department / District</source>
        <translation>Choisir le département / district</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select Entity</source>
        <translation>Choisir l&apos;entité</translation>
    </message>
    <message>
        <source>Select Variable</source>
        <translation>Choisir la variable</translation>
    </message>
    <message>
        <source>Select Feature</source>
        <translation>Choisir l&apos;objet</translation>
    </message>
    <message>
        <source>Indicators to Process</source>
        <translation>Indicateurs à traiter</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>First select the minority(ies) to map and an index to map</source>
        <translation>Choisissez d&apos;abord la ou les minorités à cartographier et un indice à cartographier</translation>
    </message>
    <message>
        <source>Select Color Palette</source>
        <translation>Choisir la palette de couleurs</translation>
    </message>
    <message>
        <source>Number of Classes</source>
        <translation>Nombre de classes</translation>
    </message>
    <message>
        <source>Classification Type</source>
        <translation>Type de classification</translation>
    </message>
    <message>
        <source>Classify</source>
        <translation>Classer</translation>
    </message>
    <message>
        <source>Select at least one province, district, area or polygon</source>
        <translation>Sélectionnez au moins une province, un district, une zone ou un polygone</translation>
    </message>
    <message>
        <source>Define at least one feature you want to map.</source>
        <translation>Définissez au moins un objet à cartographier.</translation>
    </message>
    <message>
        <source>It is not possible to map the data, because the layer map and the results are not related.</source>
        <translation>Impossible de cartographier les données, car la couche de la carte et les résultats ne sont pas liés.</translation>
    </message>
    <message>
        <source>Please, change the vortab map configuration, the output results or select another layer map.</source>
        <translation>Veuillez changer la configuration de carte Vortab ou les résultats de sortie, ou choisir une autre couche de carte.</translation>
    </message>
    <message>
        <source>The selected features contain invalid data to be added</source>
        <translation>Les objets sélectionnés contiennent des données non valides à ajouter</translation>
    </message>
    <message>
        <source>The selected feature has not be found in the table results</source>
        <translation>L&apos;objet sélectionné est introuvable dans les résultats du tableau</translation>
    </message>
    <message>
        <source>The classification algorithm is not yet implement</source>
        <translation>L&apos;algorithme de classification n&apos;est pas encore implémenté</translation>
    </message>
</context>
<context>
    <name>SelectionsTab</name>
    <message>
        <source>selection</source>
        <translation>sélection</translation>
    </message>
    <message>
        <source>Selection default has to be informed because the &apos;Use selection default&apos; checkbox is checked</source>
        <translation>La sélection par défaut doit être indiquée, car la case « Utiliser la sélection par défaut » est cochée</translation>
    </message>
    <message>
        <source>Default selection directory does not exist</source>
        <translation>Le dossier de la sélection par défaut n&apos;existe pas</translation>
    </message>
    <message>
        <source>Locate Selection Files</source>
        <translation>Trouver les fichiers de sélection</translation>
    </message>
    <message>
        <source>Selection files</source>
        <translation>Fichiers de sélection</translation>
    </message>
    <message>
        <source>Selection Directories</source>
        <translation>Dossiers des sélections</translation>
    </message>
</context>
<context>
    <name>SelectorLanguageDlg</name>
    <message>
        <source>Select Language</source>
        <translation>Choisissez la langue</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>ShapeFileViewer</name>
    <message>
        <source>New Map</source>
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>Open Dataset</source>
        <translation>Ouvrir un jeu de données</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Retirer la couche</translation>
    </message>
    <message>
        <source>Layer Up</source>
        <translation>Monter la couche</translation>
    </message>
    <message>
        <source>Layer Down</source>
        <translation>Descendre la couche</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Tout fermer</translation>
    </message>
    <message>
        <source>Full Elements</source>
        <translation>Éléments complets</translation>
    </message>
    <message>
        <source>No Grid Line</source>
        <translation>Sans quadrillage</translation>
    </message>
    <message>
        <source>SaveCurrent</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save current composition</source>
        <translation>Enregistrer la composition actuelle</translation>
    </message>
    <message>
        <source>Save Map</source>
        <translation>Enregistrer la carte</translation>
    </message>
    <message>
        <source>Save current Map to another file</source>
        <translation>Enregistrer la carte actuelle dans un autre fichier</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Ajouter une couche</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom to Box</source>
        <translation>Zoom sur un rectangle</translation>
    </message>
    <message>
        <source>Pan Map</source>
        <translation>Déplacer la carte</translation>
    </message>
    <message>
        <source>Center Map</source>
        <translation>Centrer la carte</translation>
    </message>
    <message>
        <source>Center map on mouse click coordinates</source>
        <translation>Centrer la carte sur les coordonnées du clic de la souris</translation>
    </message>
    <message>
        <source>Identify Feature</source>
        <translation>Identifier l&apos;objet</translation>
    </message>
    <message>
        <source>New Text</source>
        <translation>Nouveau texte</translation>
    </message>
    <message>
        <source>Insert new text</source>
        <translation>Insérer un nouveau texte</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export to image</source>
        <translation>Exporter en image</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copier l&apos;image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Emprise</translation>
    </message>
    <message>
        <source>Set map to full extent</source>
        <translation>Afficher la carte sur toute son emprise</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Propriétés de la carte</translation>
    </message>
    <message>
        <source>Zoom original</source>
        <translation>Zoom d&apos;origine</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100 %</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Show layers manager</source>
        <translation>Afficher le gestionnaire des couches</translation>
    </message>
    <message>
        <source>Segregation</source>
        <translation>Ségrégation</translation>
    </message>
    <message>
        <source>Show segregation manager</source>
        <translation>Afficher le gestionnaire de ségrégation</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Up Layer</source>
        <translation>Monter la couche</translation>
    </message>
    <message>
        <source>Up Layer in the List</source>
        <translation>Monter la couche dans la liste</translation>
    </message>
    <message>
        <source>Down Layer</source>
        <translation>Descendre la couche</translation>
    </message>
    <message>
        <source>Down Layer in the List</source>
        <translation>Descendre la couche dans la liste</translation>
    </message>
    <message>
        <source>Vortab Config</source>
        <translation>Configuration Vortab</translation>
    </message>
    <message>
        <source>Vortab Analysis</source>
        <translation>Analyse Vortab</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Create Map</source>
        <translation>Créer une carte</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Coordinate: </source>
        <translation>Coordonnées : </translation>
    </message>
    <message>
        <source>Open ESRI Shape File</source>
        <translation>Ouvrir un fichier de formes</translation>
    </message>
    <message>
        <source>*.shp</source>
        <translation>*.shp</translation>
    </message>
    <message>
        <source>The shape file %1 can not be opened.</source>
        <translation>Le fichier de formes %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>BMP Image</source>
        <translation>Image BMP</translation>
    </message>
    <message>
        <source>JPG Image</source>
        <translation>Image JPG</translation>
    </message>
    <message>
        <source>The image %1 can not be saved.</source>
        <translation>L&apos;image %1 ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>The selected Json file contains layers whose shapfile (.shp) can not be found.</source>
        <translation>Le fichier JSON choisi contient des couches dont le fichier de formes (.shp) est introuvable.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>The map composition colours the layer %1 from the results of this program:</source>
        <translation>La composition de carte colore la couche %1 à partir des résultats de ce programme :</translation>
    </message>
    <message>
        <source>Run the program?</source>
        <translation>Exécuter le programme ?</translation>
    </message>
    <message>
        <source>VorX Map Files (*.json)</source>
        <translation>Fichiers de carte VorX (*.json)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Map composition has been modified. Save changes?</source>
        <translation>La composition de carte a été modifiée. Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>The layer %1 was loaded, but %2 of the %3 records of its shape file %4 could not be read, the first of them record %5; they are not drawn.</source>
        <translation>La couche %1 a été chargée, mais %2 des %3 enregistrements de son fichier de formes %4 n&apos;ont pas pu être lus, le premier d&apos;entre eux l&apos;enregistrement %5 ; ils ne sont pas dessinés.</translation>
    </message>
    <message>
        <source>The layer %1 was loaded, but its attribute table %2 holds %3 records where its shape file holds %4; the records without attributes read as empty.</source>
        <translation>La couche %1 a été chargée, mais sa table attributaire %2 contient %3 enregistrements là où son fichier de formes en contient %4 ; les enregistrements sans attributs se lisent vides.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
</context>
<context>
    <name>StatisticalToolBar</name>
    <message>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Output Summary</source>
        <translation>Résumé des sorties</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Fréquences</translation>
    </message>
    <message>
        <source>Crosstab</source>
        <translation>Tableau croisé</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Comptage</translation>
    </message>
    <message>
        <source>Arealist</source>
        <translation>Liste des zones</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>View Output Summary</source>
        <translation>Afficher le résumé des sorties</translation>
    </message>
</context>
<context>
    <name>StatisticsGuiBasis</name>
    <message>
        <source>Frequency of </source>
        <translation>Fréquence de </translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Table Specifications</source>
        <translation>Spécifications du tableau</translation>
    </message>
    <message>
        <source>Run Specifications</source>
        <translation>Spécifications d&apos;exécution</translation>
    </message>
    <message>
        <source>Advanced Specifications</source>
        <translation>Spécifications avancées</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <source>Compile (F5)</source>
        <translation>Compiler (F5)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Run (F9)</source>
        <translation>Exécuter (F9)</translation>
    </message>
    <message>
        <source>See request in programming language</source>
        <translation>Voir la demande en langage de programmation</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Distribution of</source>
        <translation>Distribution de</translation>
    </message>
    <message>
        <source>DragDrop variables from the dictionary</source>
        <translation>Glissez des variables depuis le dictionnaire</translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation>Supprimer les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Move to the row variables</source>
        <translation>Déplacer vers les variables de ligne</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>Moyenne de</translation>
    </message>
    <message>
        <source>Move to the calculated variables</source>
        <translation>Déplacer vers les variables calculées</translation>
    </message>
    <message>
        <source>Move to the column variables</source>
        <translation>Déplacer vers les variables de colonne</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Crossed with</source>
        <translation>Croisée avec</translation>
    </message>
    <message>
        <source>Show more specifications</source>
        <translation>Afficher plus de spécifications</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Title         </source>
        <translation>Titre         </translation>
    </message>
    <message>
        <source>Optional title for the result</source>
        <translation>Titre facultatif du résultat</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>Sélection des zones</translation>
    </message>
    <message>
        <source>File          </source>
        <translation>Fichier       </translation>
    </message>
    <message>
        <source>Choose one of the available selection files in the list</source>
        <translation>Choisissez un des fichiers de sélection de la liste</translation>
    </message>
    <message>
        <source>Delete the Geographic Selection File specification</source>
        <translation>Supprimer la spécification du fichier de sélection géographique</translation>
    </message>
    <message>
        <source>Choose the Geographic Selection File</source>
        <translation>Choisir le fichier de sélection géographique</translation>
    </message>
    <message>
        <source>Inline  </source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Choose the entity to use as the INLINE selection</source>
        <translation>Choisissez l&apos;entité de la sélection INLINE</translation>
    </message>
    <message>
        <source>Entity name and value, for a quick selection. Example COUNTRY6 </source>
        <translation>Nom et valeur de l&apos;entité, pour une sélection rapide. Exemple COUNTRY6 </translation>
    </message>
    <message>
        <source>Areabreak</source>
        <translation>Rupture par zones</translation>
    </message>
    <message>
        <source>Results presented by geographical areas</source>
        <translation>Résultats présentés par zones géographiques</translation>
    </message>
    <message>
        <source>Delete the Areabreak specification</source>
        <translation>Supprimer la spécification de rupture par zones</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Universal Filter</source>
        <translation>Filtre universel</translation>
    </message>
    <message>
        <source>Type the filter expression or use the expression builder </source>
        <translation>Saisissez l&apos;expression du filtre ou utilisez le générateur d&apos;expressions </translation>
    </message>
    <message>
        <source>Delete the filter specification</source>
        <translation>Supprimer la spécification du filtre</translation>
    </message>
    <message>
        <source>Choose one of the available filters in the list</source>
        <translation>Choisissez un des filtres de la liste</translation>
    </message>
    <message>
        <source>Build the Filter expression</source>
        <translation>Construire l&apos;expression du filtre</translation>
    </message>
    <message>
        <source>Weight and Tally</source>
        <translation>Pondération et décompte</translation>
    </message>
    <message>
        <source>WEIGHT usage</source>
        <translation>Utilisation de WEIGHT</translation>
    </message>
    <message>
        <source>Overrides the weight usage setting in Preferences</source>
        <translation>Remplace l&apos;utilisation de la pondération des Préférences</translation>
    </message>
    <message>
        <source>Overrides the weight usage setting in preference</source>
        <translation>Remplace l&apos;utilisation de la pondération des préférences</translation>
    </message>
    <message>
        <source>Specific weight</source>
        <translation>Pondération spécifique</translation>
    </message>
    <message>
        <source>Auto weight</source>
        <translation>Pondération automatique</translation>
    </message>
    <message>
        <source>No weight</source>
        <translation>Sans pondération</translation>
    </message>
    <message>
        <source>Type the weight expression or use the expression builder</source>
        <translation>Saisissez l&apos;expression de pondération ou utilisez le générateur d&apos;expressions</translation>
    </message>
    <message>
        <source>Build the Weight expression</source>
        <translation>Construire l&apos;expression de pondération</translation>
    </message>
    <message>
        <source>Delete the Weight specification</source>
        <translation>Supprimer la spécification de pondération</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Use a specific tally</source>
        <translation>Utiliser un décompte spécifique</translation>
    </message>
    <message>
        <source>Type the tally expression or use the expression builder</source>
        <translation>Saisissez l&apos;expression de décompte ou utilisez le générateur d&apos;expressions</translation>
    </message>
    <message>
        <source>Build the Tally expression</source>
        <translation>Construire l&apos;expression de décompte</translation>
    </message>
    <message>
        <source>Delete the Tally specification</source>
        <translation>Supprimer la spécification de décompte</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>Fichiers de sélection VorX (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Error in INLINE Selection Code</source>
        <translation>Erreur dans le code de la sélection INLINE</translation>
    </message>
    <message>
        <source>requires at least one variable</source>
        <translation>demande au moins une variable</translation>
    </message>
    <message>
        <source>The %1 cannot hold a double quote, a line break or a final backslash</source>
        <translation>Le %1 ne peut contenir ni guillemet double, ni saut de ligne, ni barre oblique inverse finale</translation>
    </message>
    <message>
        <source>inline selection code</source>
        <translation>code de la sélection en ligne</translation>
    </message>
    <message>
        <source>selection file name</source>
        <translation>nom du fichier de sélection</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUTES</translation>
    </message>
    <message>
        <source>INLINE SELECTION</source>
        <translation>SÉLECTION EN LIGNE</translation>
    </message>
</context>
<context>
    <name>StsAreaContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>Move variable Up in the list</source>
        <translation>Monter la variable dans la liste</translation>
    </message>
    <message>
        <source>Move variable Down in the list</source>
        <translation>Descendre la variable dans la liste</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Supprimer la variable</translation>
    </message>
    <message>
        <source>Edit Variable</source>
        <translation>Modifier la variable</translation>
    </message>
</context>
<context>
    <name>StsAreaList</name>
    <message>
        <source>Easy Table - Arealist</source>
        <translation>Tableau facile - Liste des zones</translation>
    </message>
    <message>
        <source>Area List of</source>
        <translation>Liste des zones de</translation>
    </message>
    <message>
        <source>Arealist of </source>
        <translation>Liste des zones de </translation>
    </message>
    <message>
        <source>Output Level</source>
        <translation>Niveau de sortie</translation>
    </message>
    <message>
        <source>Clean the variable list</source>
        <translation>Vider la liste des variables</translation>
    </message>
    <message>
        <source>Move the item up in the list</source>
        <translation>Monter l&apos;élément dans la liste</translation>
    </message>
    <message>
        <source>Move the item down in the list</source>
        <translation>Descendre l&apos;élément dans la liste</translation>
    </message>
    <message>
        <source>Please, only variables belonging to the view level entity or above could be viewed</source>
        <translation>Seules les variables de l&apos;entité du niveau de vue ou des entités supérieures peuvent être vues</translation>
    </message>
    <message>
        <source>The output level %1 is no entity of the open dictionary</source>
        <translation>Le niveau de sortie %1 n&apos;est pas une entité du dictionnaire ouvert</translation>
    </message>
</context>
<context>
    <name>StsAreaListTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
</context>
<context>
    <name>StsAverage</name>
    <message>
        <source>Easy Table - Average</source>
        <translation>Tableau facile - Moyenne</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>Moyenne de</translation>
    </message>
    <message>
        <source>Average of </source>
        <translation>Moyenne de </translation>
    </message>
    <message>
        <source>requires at least one variable to be calculated</source>
        <translation>demande au moins une variable à calculer</translation>
    </message>
    <message>
        <source>requires at least one row variable if a column variable is used</source>
        <translation>demande au moins une variable de ligne si une variable de colonne est utilisée</translation>
    </message>
</context>
<context>
    <name>StsCount</name>
    <message>
        <source>Easy Table - Count</source>
        <translation>Tableau facile - Comptage</translation>
    </message>
    <message>
        <source>Counting of Elements</source>
        <translation>Comptage des éléments</translation>
    </message>
    <message>
        <source>Count of </source>
        <translation>Comptage de </translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Natural Order</source>
        <translation>Ordre naturel</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>At least one entity should exist in the list to execute the Count</source>
        <translation>La liste doit contenir au moins une entité pour exécuter le comptage</translation>
    </message>
</context>
<context>
    <name>StsCountContextMenu</name>
    <message>
        <source>Move variable Up in the list</source>
        <translation>Monter la variable dans la liste</translation>
    </message>
    <message>
        <source>Move variable Down in the list</source>
        <translation>Descendre la variable dans la liste</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Supprimer la variable</translation>
    </message>
</context>
<context>
    <name>StsCountTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>It is not possible to drag a entity equal to the output level</source>
        <translation>Impossible de glisser une entité égale au niveau de sortie</translation>
    </message>
</context>
<context>
    <name>StsCrossTab</name>
    <message>
        <source>Easy Table - Cross Tab</source>
        <translation>Tableau facile - Tableau croisé</translation>
    </message>
    <message>
        <source>Crosstab of </source>
        <translation>Tableau croisé de </translation>
    </message>
    <message>
        <source>requires at least one row variable</source>
        <translation>demande au moins une variable de ligne</translation>
    </message>
    <message>
        <source>requires at least one column variable</source>
        <translation>demande au moins une variable de colonne</translation>
    </message>
</context>
<context>
    <name>StsFrequencies</name>
    <message>
        <source>Easy Table - Frequency</source>
        <translation>Tableau facile - Fréquence</translation>
    </message>
</context>
<context>
    <name>StsMaximum</name>
    <message>
        <source>Easy Table - Maximum</source>
        <translation>Tableau facile - Maximum</translation>
    </message>
    <message>
        <source>Maximum of</source>
        <translation>Maximum de</translation>
    </message>
    <message>
        <source>Maximum of </source>
        <translation>Maximum de </translation>
    </message>
</context>
<context>
    <name>StsMedian</name>
    <message>
        <source>Easy Table - Median</source>
        <translation>Tableau facile - Médiane</translation>
    </message>
    <message>
        <source>Median of</source>
        <translation>Médiane de</translation>
    </message>
    <message>
        <source>Median of </source>
        <translation>Médiane de </translation>
    </message>
</context>
<context>
    <name>StsMinimum</name>
    <message>
        <source>Easy Table - Minimum</source>
        <translation>Tableau facile - Minimum</translation>
    </message>
    <message>
        <source>Minimum of</source>
        <translation>Minimum de</translation>
    </message>
    <message>
        <source>Minimum of </source>
        <translation>Minimum de </translation>
    </message>
</context>
<context>
    <name>StsStatistics</name>
    <message>
        <source>Easy Table - Statistics</source>
        <translation>Tableau facile - Statistiques</translation>
    </message>
    <message>
        <source>Statistics of </source>
        <translation>Statistiques de </translation>
    </message>
</context>
<context>
    <name>StsVariableListModel</name>
    <message>
        <source>The entity [ %1 ] cannot be tabulated; drop one of its variables instead</source>
        <translation>L&apos;entité [ %1 ] ne peut pas être tabulée ; déposez plutôt l&apos;une de ses variables</translation>
    </message>
</context>
<context>
    <name>StsView</name>
    <message>
        <source>Easy Table - View</source>
        <translation>Tableau facile - Vue</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>View of </source>
        <translation>Vue de </translation>
    </message>
</context>
<context>
    <name>StsViewTableModel</name>
    <message>
        <source>Please, only variables belonging to the view level entity or above could be viewed</source>
        <translation>Seules les variables de l&apos;entité du niveau de vue ou des entités supérieures peuvent être vues</translation>
    </message>
</context>
<context>
    <name>StylesTab</name>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Choose a table style file</source>
        <translation>Choisissez un fichier de style de tableau</translation>
    </message>
    <message>
        <source>Choose a graph style file</source>
        <translation>Choisissez un fichier de style de graphique</translation>
    </message>
    <message>
        <source>Choose a map style file</source>
        <translation>Choisissez un fichier de style de carte</translation>
    </message>
    <message>
        <source>Composition file to be used as the table style</source>
        <translation>Fichier de composition à utiliser comme style du tableau</translation>
    </message>
    <message>
        <source>Composition file to be used as the graph style for the table graph</source>
        <translation>Fichier de composition à utiliser comme style du graphique du tableau</translation>
    </message>
    <message>
        <source>Composition file to be used as the map style for the table map</source>
        <translation>Fichier de composition à utiliser comme style de la carte du tableau</translation>
    </message>
    <message>
        <source>The Table style file is optional, it sets the way the tables in the program will be formatted.</source>
        <translation>Le fichier de style de tableau est facultatif ; il définit la mise en forme des tableaux du programme.</translation>
    </message>
    <message>
        <source>The Graph style file is optional, it sets the way the table graphs in the program will be formatted.</source>
        <translation>Le fichier de style de graphique est facultatif ; il définit la mise en forme des graphiques de tableau du programme.</translation>
    </message>
    <message>
        <source>The Map style file is optional, it sets the way the table maps in the program will be formatted. </source>
        <translation>Le fichier de style de carte est facultatif ; il définit la mise en forme des cartes de tableau du programme. </translation>
    </message>
</context>
<context>
    <name>SumTab</name>
    <message>
        <source>Variable to be Summed</source>
        <translation>Variable à additionner</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ] in the </source>
        <translation>Nom de variable non valide [ %1 ] dans l&apos;</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>expression</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nom de variable non valide [ %1 ]</translation>
    </message>
    <message>
        <source>It is expected a variable from entities under [ %1 ]</source>
        <translation>Une variable des entités sous [ %1 ] est attendue</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>La variable est introuvable</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String</source>
        <translation>Impossible d&apos;utiliser des variables de type String</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>You can write the expression here, or use the Expression Builder button to help you in writing it.In most cases the expression is just the name of a variable, for example, when you want to sum the income of the persons of each household.If this is the case (using a single variable), you can drag and drop it from the dictionary.You can also use the drag and drop if you are building the expression by yourself.</source>
        <translation>Vous pouvez écrire l&apos;expression ici, ou utiliser le bouton du générateur d&apos;expressions pour vous aider à l&apos;écrire. Dans la plupart des cas, l&apos;expression est simplement le nom d&apos;une variable, par exemple pour additionner le revenu des personnes de chaque ménage. Dans ce cas (une seule variable), vous pouvez la glisser-déposer depuis le dictionnaire. Vous pouvez aussi utiliser le glisser-déposer si vous construisez l&apos;expression vous-même.</translation>
    </message>
</context>
<context>
    <name>SwitchTab</name>
    <message>
        <source>Case</source>
        <translation>Cas</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Affecter</translation>
    </message>
    <message>
        <source>Build a switch expression</source>
        <translation>Construire une expression SWITCH</translation>
    </message>
    <message>
        <source>Code for ELSE value</source>
        <translation>Code de la valeur ELSE</translation>
    </message>
    <message>
        <source>No valid elements in the SWITCH panel</source>
        <translation>Aucun élément valide dans le panneau SWITCH</translation>
    </message>
    <message>
        <source>Invalid CASE clause in the SWITCH panel</source>
        <translation>Clause CASE non valide dans le panneau SWITCH</translation>
    </message>
    <message>
        <source>Invalid ASSING clause in the SWITCH panel</source>
        <translation>Clause ASSIGN non valide dans le panneau SWITCH</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Remove the selected element from the list</source>
        <translation>Retirer l&apos;élément sélectionné de la liste</translation>
    </message>
    <message>
        <source>Clear all elements in the list</source>
        <translation>Effacer tous les éléments de la liste</translation>
    </message>
    <message>
        <source>ELSE</source>
        <translation>ELSE</translation>
    </message>
    <message>
        <source>Set ELSE value</source>
        <translation>Définir la valeur ELSE</translation>
    </message>
    <message>
        <source>Enter here the test and assignment clauses</source>
        <translation>Saisissez ici les clauses de test et d&apos;affectation</translation>
    </message>
    <message>
        <source>The Expression Builder can help you in writing any expression.
It will call the expression builder form, where you will be able to write an expression using mainly the mouse point and click.</source>
        <translation>Le générateur d&apos;expressions peut vous aider à écrire n&apos;importe quelle expression.
Il ouvre la fenêtre du générateur d&apos;expressions, où vous pouvez écrire une expression principalement en pointant et en cliquant avec la souris.</translation>
    </message>
    <message>
        <source>You can use a fall through value to assign all the incoming values that did not satisfy any INCASE expression. </source>
        <translation>Vous pouvez utiliser une valeur par défaut pour affecter toutes les valeurs reçues qui ne satisfont aucune expression INCASE. </translation>
    </message>
    <message>
        <source>The SWITCH is a set of INCASE - ASSIGN combination clauses.
Each line in the grid is a SWITCH element, the first column is the INCASE expression, while the second column is the ASSIGN expression.
You can have as many lines as needed in a SWITCH command. You can add, remove or clear the entire SWITCH grid.
The INCASE expression works like a filter, if it is satisfied, the corresponding ASSIGN expression is executed. </source>
        <translation>SWITCH est un ensemble de combinaisons de clauses INCASE - ASSIGN.
Chaque ligne de la grille est un élément SWITCH : la première colonne est l&apos;expression INCASE, la deuxième l&apos;expression ASSIGN.
Une commande SWITCH peut avoir autant de lignes que nécessaire. Vous pouvez ajouter ou retirer des lignes, ou effacer toute la grille SWITCH.
L&apos;expression INCASE fonctionne comme un filtre : si elle est satisfaite, l&apos;expression ASSIGN correspondante est exécutée. </translation>
    </message>
</context>
<context>
    <name>TabOpTab</name>
    <message>
        <source>Table Expression</source>
        <translation>Expression de tableaux</translation>
    </message>
    <message>
        <source>Build a table expression</source>
        <translation>Construire une expression de tableaux</translation>
    </message>
    <message>
        <source>Clear the table expression</source>
        <translation>Effacer l&apos;expression de tableaux</translation>
    </message>
    <message>
        <source>Write the table expression or use the button to build one</source>
        <translation>Écrivez l&apos;expression de tableaux ou utilisez le bouton pour la construire</translation>
    </message>
</context>
<context>
    <name>TabbedEditor</name>
    <message>
        <source>Auto indentation</source>
        <translation>Indentation automatique</translation>
    </message>
    <message>
        <source>Apply to all open and future tabs?</source>
        <translation>Appliquer à tous les onglets ouverts et futurs ?</translation>
    </message>
    <message>
        <source>Word wrapping</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>Apply to all tabs?</source>
        <translation>Appliquer à tous les onglets ?</translation>
    </message>
    <message>
        <source>Font change</source>
        <translation>Changement de police</translation>
    </message>
</context>
<context>
    <name>TableAssistantWindow</name>
    <message>
        <source>TABLE Assistant_</source>
        <translation>Assistant TABLE_</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Define filter</source>
        <translation>Définir le filtre</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Set Presentation for the Table</source>
        <translation>Définir la présentation du tableau</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Set Styles for the Table</source>
        <translation>Définir les styles du tableau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Set Save for the Table</source>
        <translation>Définir l&apos;enregistrement du tableau</translation>
    </message>
    <message>
        <source>The text [ %1 ] cannot be written between double quotes</source>
        <translation>Le texte [ %1 ] ne peut pas être écrit entre guillemets doubles</translation>
    </message>
</context>
<context>
    <name>TableCentralWidget</name>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>New variable name</source>
        <translation>Nom de la nouvelle variable</translation>
    </message>
    <message>
        <source>As</source>
        <translation>Comme</translation>
    </message>
    <message>
        <source>Define scheme</source>
        <translation>Schéma de définition</translation>
    </message>
    <message>
        <source>This field is optional, used to define the table name. It has to be an alphanumeric string,starting with a letter, no intervening blanks, nor special characters.It will identify the table in the output index to show the table results on the screen. It is also used if you need to refer to the table in another command.</source>
        <translation>Ce champ facultatif sert à définir le nom du tableau. Ce doit être une chaîne alphanumérique commençant par une lettre, sans espaces ni caractères spéciaux. Il identifie le tableau dans l&apos;index des sorties pour afficher les résultats du tableau à l&apos;écran. Il sert aussi si vous devez faire référence au tableau dans une autre commande.</translation>
    </message>
    <message>
        <source>The Table Type determines how it will be calculated.This choice is the most important part of the definition. There are several methods to produce, the most common ones are the FREQUENCY and the AREALIST.All the table types but the AREALIST are indeed TABLES as in a crosstabulation, while the AREALIST is a list of cases. All the TABLEs (with the exception of the STATS type) are multidimensional (any number of dimensions from 1 to N).</source>
        <translation>Le type de tableau détermine la façon dont il est calculé. Ce choix est la partie la plus importante de la définition. Il existe plusieurs méthodes de production ; les plus courantes sont FREQUENCY et AREALIST. Tous les types de tableau sauf AREALIST sont de véritables TABLEAUX, comme dans un croisement de variables, tandis qu&apos;AREALIST est une liste de cas. Tous les TABLEAUX (à l&apos;exception du type STATS) sont multidimensionnels (un nombre quelconque de dimensions, de 1 à N).</translation>
    </message>
    <message>
        <source>FREQUENCY - An absolute distribution produced by a crosstabulation of one or more variables, for example, SEX by LITERACY.</source>
        <translation>FREQUENCY - Une distribution absolue produite par le croisement d&apos;une ou plusieurs variables, par exemple SEXE par ALPHABÉTISATION.</translation>
    </message>
    <message>
        <source>AREALIST - A list of cases (observations) of an entity, with a column for each variable in the list.</source>
        <translation>AREALIST - Une liste de cas (observations) d&apos;une entité, avec une colonne pour chaque variable de la liste.</translation>
    </message>
    <message>
        <source>AVERAGE - The average value of a quantitative variable, controlled by any number of variables (from 0 to N).</source>
        <translation>AVERAGE - La valeur moyenne d&apos;une variable quantitative, contrôlée par un nombre quelconque de variables (de 0 à N).</translation>
    </message>
    <message>
        <source>MEDIAN - Same as AVERAGE, but calculating the Median.</source>
        <translation>MEDIAN - Comme AVERAGE, mais calcule la médiane.</translation>
    </message>
    <message>
        <source>SUM - Same as AVERAGE, but calculating the Sum.</source>
        <translation>SUM - Comme AVERAGE, mais calcule la somme.</translation>
    </message>
    <message>
        <source>MINIMUM - Same as SUM, but calculating the Minimum.</source>
        <translation>MINIMUM - Comme SUM, mais calcule le minimum.</translation>
    </message>
    <message>
        <source>MAXIMUM - Same as MINIMUM, but calculates the Maximum instead.</source>
        <translation>MAXIMUM - Comme MINIMUM, mais calcule le maximum.</translation>
    </message>
    <message>
        <source>STATS - A single dimension table with the most used statistics of a variable.</source>
        <translation>STATS - Un tableau à une seule dimension avec les statistiques les plus utilisées d&apos;une variable.</translation>
    </message>
    <message>
        <source>GINI - Calculate the concentration Gini number of a quantitative variable, controlled or not by any other variables.</source>
        <translation>GINI - Calcule l&apos;indice de concentration de Gini d&apos;une variable quantitative, contrôlé ou non par d&apos;autres variables.</translation>
    </message>
    <message>
        <source>QUANTILE - Calculate the deciles, centiles, or any division of the variable value spectrum.</source>
        <translation>QUANTILE - Calcule les déciles, les centiles ou toute division de l&apos;éventail des valeurs de la variable.</translation>
    </message>
    <message>
        <source>VIEW - A list of cases (observations) showing the variables of any entity (even the not selectable), for consulting purposes, cannot be exported.</source>
        <translation>VIEW - Une liste de cas (observations) montrant les variables de n&apos;importe quelle entité (même non sélectionnable), pour consultation ; elle ne peut pas être exportée.</translation>
    </message>
    <message>
        <source>TABOP - Operates an expression composed of table names, operators and numeric constants.</source>
        <translation>TABOP - Évalue une expression composée de noms de tableaux, d&apos;opérateurs et de constantes numériques.</translation>
    </message>
    <message>
        <source>TABLIST - A list of previous one dimension tables, with a column for each table in the list.</source>
        <translation>TABLIST - Une liste de tableaux à une dimension précédents, avec une colonne pour chaque tableau de la liste.</translation>
    </message>
</context>
<context>
    <name>TableListTableTab</name>
    <message>
        <source>Add a new item in the list</source>
        <translation>Ajouter un nouvel élément à la liste</translation>
    </message>
    <message>
        <source>Remove the selected item from the list</source>
        <translation>Retirer l&apos;élément sélectionné de la liste</translation>
    </message>
    <message>
        <source>Clear all items in the list</source>
        <translation>Effacer tous les éléments de la liste</translation>
    </message>
    <message>
        <source>Move the item up in the list</source>
        <translation>Monter l&apos;élément dans la liste</translation>
    </message>
    <message>
        <source>Move the item down in the list</source>
        <translation>Descendre l&apos;élément dans la liste</translation>
    </message>
    <message>
        <source>Drag the tables you want to list from the Command Editor</source>
        <translation>Glissez depuis l&apos;éditeur de commandes les tableaux à lister</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tableaux</translation>
    </message>
    <message>
        <source>There should have at least one element in the table list.</source>
        <translation>Il doit y avoir au moins un élément dans la liste des tableaux.</translation>
    </message>
    <message>
        <source>tableName_%1</source>
        <translation>nomTableau_%1</translation>
    </message>
    <message>
        <source>The TABLELIST presents a list of tables, each column will show the values of a table in this tablelist.The tables in the list are referred by its table name, they must be previously defined in the program, and must have a single dimension.You can drag the table names from the Command Editor. You can combine frequencies, averages, medians, etc. Each one of the categories of the variables referred by the tables in the list will be a line in the output. </source>
        <translation>TABLELIST présente une liste de tableaux ; chaque colonne affiche les valeurs d&apos;un tableau de cette liste. Les tableaux de la liste sont désignés par leur nom ; ils doivent être définis auparavant dans le programme et n&apos;avoir qu&apos;une seule dimension. Vous pouvez glisser les noms des tableaux depuis l&apos;éditeur de commandes. Vous pouvez combiner fréquences, moyennes, médianes, etc. Chacune des catégories des variables des tableaux de la liste forme une ligne de la sortie. </translation>
    </message>
</context>
<context>
    <name>TableStyleTab</name>
    <message>
        <source>table style file</source>
        <translation>fichier de style de tableau</translation>
    </message>
    <message>
        <source>Use Default Table Style</source>
        <translation>Utiliser le style de tableau par défaut</translation>
    </message>
    <message>
        <source>Use the table style default when producing a table</source>
        <translation>Utiliser le style de tableau par défaut pour produire un tableau</translation>
    </message>
    <message>
        <source>Table Style Files</source>
        <translation>Fichiers de style de tableau</translation>
    </message>
</context>
<context>
    <name>TableStylesButtonMenu</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>New table style</source>
        <translation>Nouveau style de tableau</translation>
    </message>
    <message>
        <source>Open table style</source>
        <translation>Ouvrir un style de tableau</translation>
    </message>
</context>
<context>
    <name>TablesPage</name>
    <message>
        <source>Separator:</source>
        <translation>Séparateur :</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrophe</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Show codes and labels</source>
        <translation>Afficher les codes et les libellés</translation>
    </message>
    <message>
        <source>Show both codes and labels in the table categories</source>
        <translation>Afficher les codes et les libellés dans les catégories du tableau</translation>
    </message>
    <message>
        <source>Total on first row and column</source>
        <translation>Total en première ligne et colonne</translation>
    </message>
    <message>
        <source>Normally the table totals are presented below the last row and after the last column</source>
        <translation>Normalement les totaux du tableau sont sous la dernière ligne et après la dernière colonne</translation>
    </message>
    <message>
        <source>Omit missing values</source>
        <translation>Omettre les valeurs manquantes</translation>
    </message>
    <message>
        <source>Do not show the missing and not applicable information in the tables</source>
        <translation>Ne pas afficher dans les tableaux les données manquantes et sans objet</translation>
    </message>
    <message>
        <source>Omit Summary</source>
        <translation>Omettre le résumé</translation>
    </message>
    <message>
        <source>In an Areabreak, do not present the Total Summary</source>
        <translation>Dans un Areabreak, ne pas présenter le résumé total</translation>
    </message>
    <message>
        <source>Omit Title</source>
        <translation>Omettre le titre</translation>
    </message>
    <message>
        <source>Do not show the table title elements</source>
        <translation>Ne pas afficher les éléments du titre du tableau</translation>
    </message>
    <message>
        <source>Arealist and View</source>
        <translation>Arealist et View</translation>
    </message>
    <message>
        <source>Maximum Number of Cases</source>
        <translation>Nombre maximal de cas</translation>
    </message>
    <message>
        <source>Maximum number of rows to be shown in an Arealist or View</source>
        <translation>Nombre maximal de lignes affichées dans un Arealist ou View</translation>
    </message>
    <message>
        <source>Decimal Point Presentation</source>
        <translation>Présentation du séparateur décimal</translation>
    </message>
    <message>
        <source>Choose the default presentation for the decimal point in the real values</source>
        <translation>Choisissez la présentation par défaut du séparateur décimal des valeurs réelles</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Valeur du système</translation>
    </message>
    <message>
        <source>Decimal point is a period</source>
        <translation>Le séparateur décimal est un point</translation>
    </message>
    <message>
        <source>Decimal point is a comma</source>
        <translation>Le séparateur décimal est une virgule</translation>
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
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Dictionary Loaded</source>
        <translation>Dictionnaire chargé</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Dictionnaire non valide</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Erreur lors de la validation du dictionnaire :</translation>
    </message>
    <message>
        <source>Dictionary has been modified. Save modifications?</source>
        <translation>Le dictionnaire a été modifié. Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>The dictionary could not be written to [%1].</source>
        <translation>Le dictionnaire n&apos;a pas pu être écrit dans [%1].</translation>
    </message>
</context>
<context>
    <name>TfrmProject</name>
    <message>
        <source>The selected project file does not exist.</source>
        <translation>Le fichier de projet sélectionné n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The selected file is an empty json file.</source>
        <translation>Le fichier sélectionné est un fichier json vide.</translation>
    </message>
    <message>
        <source>The selected file is not defined as project.</source>
        <translation>Le fichier sélectionné n&apos;est pas défini comme projet.</translation>
    </message>
    <message>
        <source>The file structure is wrong and it does not define a project.</source>
        <translation>La structure du fichier est incorrecte et ne définit pas de projet.</translation>
    </message>
    <message>
        <source>Please, verify the json file structure.</source>
        <translation>Veuillez vérifier la structure du fichier json.</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1 at line %2, column %3.</source>
        <translation>Le fichier sélectionné n&apos;est pas un JSON valide : %1 à la ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>the project schema cannot be loaded</source>
        <translation>le schéma des projets ne peut pas être chargé</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>il ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>it declares a document type (DTD) with its own entities, which a project never holds; such entities could read other files or grow without end, so the file is not read</source>
        <translation>il déclare un type de document (DTD) avec ses propres entités, ce qu&apos;un projet ne contient jamais ; de telles entités pourraient lire d&apos;autres fichiers ou croître sans fin, le fichier n&apos;est donc pas lu</translation>
    </message>
    <message>
        <source>it is not a project of this format: %1</source>
        <translation>ce n&apos;est pas un projet de ce format : %1</translation>
    </message>
    <message>
        <source>it holds no project element</source>
        <translation>il ne contient aucun élément de projet</translation>
    </message>
</context>
<context>
    <name>TfrmProperties</name>
    <message>
        <source>Entity Properties</source>
        <translation>Propriétés de l&apos;entité</translation>
    </message>
    <message>
        <source>Variable Properties</source>
        <translation>Propriétés de la variable</translation>
    </message>
    <message>
        <source>Add a new row in the category table</source>
        <translation>Ajouter une ligne au tableau des catégories</translation>
    </message>
    <message>
        <source>Copy the category table of the variable</source>
        <translation>Copier le tableau des catégories de la variable</translation>
    </message>
    <message>
        <source>Paste the category table copied from another variable into the current one.</source>
        <translation>Coller dans la variable courante le tableau des catégories copié d&apos;une autre variable.</translation>
    </message>
    <message>
        <source>Remove the active row form the category table</source>
        <translation>Retirer la ligne active du tableau des catégories</translation>
    </message>
    <message>
        <source>Clear all information in the category table</source>
        <translation>Effacer toutes les informations du tableau des catégories</translation>
    </message>
</context>
<context>
    <name>TreeViewContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Selectable</source>
        <translation>Sélectionnable</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Hide All Variables</source>
        <translation>Masquer toutes les variables</translation>
    </message>
    <message>
        <source>Unhide All Variables</source>
        <translation>Afficher toutes les variables</translation>
    </message>
</context>
<context>
    <name>UtilMaps</name>
    <message>
        <source>Equal Intervals</source>
        <translation>Intervalles égaux</translation>
    </message>
    <message>
        <source>Quantiles</source>
        <translation>Quantiles</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Valeurs uniques</translation>
    </message>
    <message>
        <source>Minority</source>
        <translation>Minorité</translation>
    </message>
    <message>
        <source>Majority</source>
        <translation>Majorité</translation>
    </message>
    <message>
        <source>Majority weight</source>
        <translation>Poids de la majorité</translation>
    </message>
    <message>
        <source>Weight difference</source>
        <translation>Différence de poids</translation>
    </message>
    <message>
        <source>Absolute difference</source>
        <translation>Différence absolue</translation>
    </message>
    <message>
        <source>Minority percentage</source>
        <translation>Pourcentage de la minorité</translation>
    </message>
    <message>
        <source>Select at least one dictionary</source>
        <translation>Sélectionnez au moins un dictionnaire</translation>
    </message>
    <message>
        <source>The program gave no output</source>
        <translation>Le programme n&apos;a produit aucune sortie</translation>
    </message>
</context>
<context>
    <name>VariableDetails</name>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Serch for the input data file</source>
        <translation>Chercher le fichier de données d&apos;entrée</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>VariablesContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Mark hidden</source>
        <translation>Marquer comme masquée</translation>
    </message>
    <message>
        <source>Unmark hidden</source>
        <translation>Retirer la marque masquée</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>De base</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Éducation</translation>
    </message>
    <message>
        <source>Fecundity</source>
        <translation>Fécondité</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Item variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel d&apos;élément de variable &lt;/b&gt; </translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Erreur %s à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>Confirmation screen</source>
        <translation>Écran de confirmation</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variable(s)?</source>
        <translation>Voulez-vous vraiment supprimer la ou les variables ?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Statistics variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel Statistiques de variable &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: View variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel Vue de variable &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Mark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel Marquer comme masquée de variable &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Unmark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel Retirer la marque masquée de variable &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group Frequency variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel Fréquence du groupe de variables &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group Statisitcs variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel Statistiques du groupe de variables &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group View variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel Vue du groupe de variables &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group Mark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel Marquer le groupe de variables comme masqué &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Group unmark as hidden variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel Retirer la marque masquée du groupe de variables &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Blank variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel de variable Vide &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Basic variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel de variable De base &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Education variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel de variable Éducation &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Fecundity variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel de variable Fécondité &lt;/b&gt; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Contruction: Work variable context menu &lt;/b&gt; </source>
        <translation>&lt;b&gt;En construction : menu contextuel de variable Travail &lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ViewTableTab</name>
    <message>
        <source>View Level</source>
        <translation>Niveau de la vue</translation>
    </message>
    <message>
        <source>Define the Entity for the View</source>
        <translation>Définissez l&apos;entité de la vue</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Clear the variables list</source>
        <translation>Effacer la liste des variables</translation>
    </message>
    <message>
        <source>DragDrop variables from the Dictionary or the Command Editor</source>
        <translation>Glissez des variables depuis le dictionnaire ou l&apos;éditeur de commandes</translation>
    </message>
    <message>
        <source>Table requires at least one variable in the Variable list</source>
        <translation>Le tableau exige au moins une variable dans la liste des variables</translation>
    </message>
    <message>
        <source>Drag and drop the variables you want to view; the list needs at least one of them. The variables should belong to the view level entity or above</source>
        <translation>Glissez-déposez les variables à afficher ; la liste doit en contenir au moins une. Les variables doivent appartenir à l&apos;entité du niveau de vue ou à une entité supérieure</translation>
    </message>
    <message>
        <source>You have to choose the entity for the VIEW.Only variables belonging to this entity could be viewed.</source>
        <translation>Vous devez choisir l&apos;entité de la vue (VIEW). Seules les variables de cette entité peuvent être vues.</translation>
    </message>
</context>
<context>
    <name>VorProjectFeature</name>
    <message>
        <source>Load Last Program</source>
        <translation>Charger le dernier programme</translation>
    </message>
    <message>
        <source>Load the last used program when loading the project</source>
        <translation>Charger le dernier programme utilisé à l&apos;ouverture du projet</translation>
    </message>
    <message>
        <source>Add a new row to the %1 directory table</source>
        <translation>Ajouter une ligne au tableau des dossiers de %1</translation>
    </message>
    <message>
        <source>Locate a directory for the active row in the %1 directory table</source>
        <translation>Chercher un dossier pour la ligne active du tableau des dossiers de %1</translation>
    </message>
    <message>
        <source>Call the Expression Builder to help in writting the Filter expression</source>
        <translation>Appeler le générateur d&apos;expressions pour écrire l&apos;expression du filtre</translation>
    </message>
    <message>
        <source>Remove the active row from the %1 directory table</source>
        <translation>Retirer la ligne active du tableau des dossiers de %1</translation>
    </message>
    <message>
        <source>Clear all information in the %1 directory table</source>
        <translation>Effacer tout le tableau des dossiers de %1</translation>
    </message>
    <message>
        <source>Move the entry up in the list</source>
        <translation>Monter l&apos;entrée dans la liste</translation>
    </message>
    <message>
        <source>Move the entry down in the list</source>
        <translation>Descendre l&apos;entrée dans la liste</translation>
    </message>
    <message>
        <source>Edit the entry</source>
        <translation>Modifier l&apos;entrée</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Label (free text) and location of %1 to be associated with the project</source>
        <translation>Libellé (texte libre) et emplacement de %1 à associer au projet</translation>
    </message>
    <message>
        <source>Use Default Selection</source>
        <translation>Utiliser la sélection par défaut</translation>
    </message>
    <message>
        <source>Use the default selection when calling a new program or the Easies</source>
        <translation>Utiliser la sélection par défaut pour un nouveau programme ou les indicateurs faciles</translation>
    </message>
    <message>
        <source>Default Selection</source>
        <translation>Sélection par défaut</translation>
    </message>
    <message>
        <source>Default selection to be used when calling a new program or the Easies</source>
        <translation>Sélection par défaut d&apos;un nouveau programme ou des indicateurs faciles</translation>
    </message>
    <message>
        <source>Locate a selection file to be used as the project&apos;s default selection</source>
        <translation>Chercher un fichier de sélection comme sélection par défaut du projet</translation>
    </message>
    <message>
        <source>Table Style Default</source>
        <translation>Style de tableau par défaut</translation>
    </message>
    <message>
        <source>The input directory is not valid</source>
        <translation>Le dossier indiqué n&apos;est pas valide</translation>
    </message>
    <message>
        <source>The maximum elements number has been reached</source>
        <translation>Le nombre maximal d&apos;éléments est atteint</translation>
    </message>
    <message>
        <source>Please, you have to input first the reference field before locating a file</source>
        <translation>Veuillez d&apos;abord saisir la référence avant de chercher un fichier</translation>
    </message>
    <message>
        <source>Please, you have to input first a working directory in general tab before locating a file</source>
        <translation>Veuillez d&apos;abord saisir un dossier de travail dans l&apos;onglet Général avant de chercher un fichier</translation>
    </message>
    <message>
        <source>Locate the proper directory</source>
        <translation>Chercher le bon dossier</translation>
    </message>
    <message>
        <source>The reference and location data table of %1 is incomplete</source>
        <translation>Le tableau des références et emplacements de %1 est incomplet</translation>
    </message>
</context>
<context>
    <name>VorProjectModel</name>
    <message>
        <source>Save VorX Project file</source>
        <translation>Enregistrer le fichier de projet VorX</translation>
    </message>
    <message>
        <source>VorX Project </source>
        <translation>Projet VorX </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>VorVariablesTableView</name>
    <message>
        <source>Filter...</source>
        <translation>Filtre...</translation>
    </message>
    <message>
        <source>Enter a filter term, you can filter by name, alias, group, label or tag</source>
        <translation>Saisissez un terme de filtre ; vous pouvez filtrer par nom, alias, groupe, libellé ou étiquette</translation>
    </message>
    <message>
        <source>Confirmation screen</source>
        <translation>Écran de confirmation</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variable(s)?</source>
        <translation>Voulez-vous vraiment supprimer la ou les variables ?</translation>
    </message>
    <message>
        <source>Under construction: whether a variable can be deleted, and how, is still to be settled</source>
        <translation>En construction : reste à établir si une variable peut être supprimée, et comment</translation>
    </message>
</context>
<context>
    <name>VortabMapAnalysis</name>
    <message>
        <source>It is not possible to map the data, because the layer map and the selected entity are not related.</source>
        <translation>Impossible de cartographier les données, car la couche de la carte et l&apos;entité sélectionnée ne sont pas liées.</translation>
    </message>
    <message>
        <source>Please, change the vortab map configuration or select another layer map.</source>
        <translation>Veuillez changer la configuration de carte Vortab ou choisir une autre couche de carte.</translation>
    </message>
    <message>
        <source>It is not possible to map the data, because the layer map and the results are not related.</source>
        <translation>Impossible de cartographier les données, car la couche de la carte et les résultats ne sont pas liés.</translation>
    </message>
    <message>
        <source>Please, change the vortab map configuration, the output results or select another layer map.</source>
        <translation>Veuillez changer la configuration de carte Vortab ou les résultats de sortie, ou choisir une autre couche de carte.</translation>
    </message>
    <message>
        <source>Layer attributes</source>
        <translation>Attributs de la couche</translation>
    </message>
    <message>
        <source>Configured Entity</source>
        <translation>Entité configurée</translation>
    </message>
    <message>
        <source>Vortab Analysis</source>
        <translation>Analyse Vortab</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Champ :</translation>
    </message>
    <message>
        <source>Define the group you want to map.</source>
        <translation>Définissez le groupe à cartographier.</translation>
    </message>
    <message>
        <source>Define the classification type you want to use.</source>
        <translation>Définissez le type de classification à utiliser.</translation>
    </message>
    <message>
        <source>Define the field you want to map.</source>
        <translation>Définissez le champ à cartographier.</translation>
    </message>
</context>
<context>
    <name>VortabMapConfig</name>
    <message>
        <source>Join Database and Map</source>
        <translation>Joindre la base de données et la carte</translation>
    </message>
    <message>
        <source>Links to Vortab Database</source>
        <translation>Liens avec la base de données Vortab</translation>
    </message>
    <message>
        <source>Map Key</source>
        <translation>Clé de la carte</translation>
    </message>
    <message>
        <source>Vortab Entity</source>
        <translation>Entité Vortab</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>VortabxSelectorFile</name>
    <message>
        <source>VorX File Selection</source>
        <translation>Sélection de fichiers VorX</translation>
    </message>
    <message>
        <source>Filename field must not be blank in order to save a file</source>
        <translation>Le champ du nom de fichier ne doit pas être vide pour enregistrer un fichier</translation>
    </message>
    <message>
        <source>The File Name field must contain a file</source>
        <translation>Le champ du nom de fichier doit contenir un fichier</translation>
    </message>
    <message>
        <source>Filename field must not be blank in order to be preview</source>
        <translation>Le champ du nom de fichier ne doit pas être vide pour l&apos;aperçu</translation>
    </message>
    <message>
        <source>The file is corrupt and can not be read</source>
        <translation>Le fichier est endommagé et ne peut pas être lu</translation>
    </message>
    <message>
        <source>VorX Selection Files (*.json)</source>
        <translation>Fichiers de sélection VorX (*.json)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Choose the directory from which you want to select the file</source>
        <translation>Choisissez le dossier dans lequel sélectionner le fichier</translation>
    </message>
    <message>
        <source>Click in the file you want to select (or double click to load it directly)</source>
        <translation>Cliquez sur le fichier à sélectionner (ou double-cliquez pour le charger directement)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Type the file name or use the Outside Project button</source>
        <translation>Saisissez le nom du fichier ou utilisez le bouton Hors du projet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Accept the selection</source>
        <translation>Accepter la sélection</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel the selection</source>
        <translation>Annuler la sélection</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview the file contents</source>
        <translation>Afficher un aperçu du contenu du fichier</translation>
    </message>
    <message>
        <source>Outside Project</source>
        <translation>Hors du projet</translation>
    </message>
    <message>
        <source>Select a file which is not stored in one of the project directories</source>
        <translation>Sélectionner un fichier qui n&apos;est stocké dans aucun des dossiers du projet</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Trouver les fichiers de sélection</translation>
    </message>
    <message>
        <source>Locate Program Files</source>
        <translation>Trouver les fichiers de programme</translation>
    </message>
    <message>
        <source>VorX Program Files (*.spc)</source>
        <translation>Fichiers de programme VorX (*.spc)</translation>
    </message>
    <message>
        <source>Locate Map Files</source>
        <translation>Trouver les fichiers de carte</translation>
    </message>
    <message>
        <source>VorX Map Files (*.json)</source>
        <translation>Fichiers de carte VorX (*.json)</translation>
    </message>
    <message>
        <source>Locate Selection Files</source>
        <translation>Trouver les fichiers de sélection</translation>
    </message>
    <message>
        <source>Locate Map files</source>
        <translation>Trouver les fichiers de carte</translation>
    </message>
    <message>
        <source>Locate Execute files</source>
        <translation>Trouver les fichiers Execute</translation>
    </message>
</context>
<context>
    <name>WdEntityProperties</name>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Code Variable</source>
        <translation>Variable de code</translation>
    </message>
    <message>
        <source>Geo Code Size</source>
        <translation>Taille du code géographique</translation>
    </message>
    <message>
        <source>Is Selectable</source>
        <translation>Est sélectionnable</translation>
    </message>
    <message>
        <source>Label Variable</source>
        <translation>Variable de libellé</translation>
    </message>
    <message>
        <source>Weight Variable</source>
        <translation>Variable de pondération</translation>
    </message>
    <message>
        <source>Total Count</source>
        <translation>Nombre total</translation>
    </message>
    <message>
        <source>Is Virtual</source>
        <translation>Est virtuelle</translation>
    </message>
    <message>
        <source>Pointer File</source>
        <translation>Fichier de pointeurs</translation>
    </message>
    <message>
        <source>Found on Disk</source>
        <translation>Trouvé sur le disque</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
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
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>SensitiveEntity</source>
        <translation>Entité sensible</translation>
    </message>
</context>
<context>
    <name>WdVariableProperties</name>
    <message>
        <source>Variable Label</source>
        <translation>Libellé de la variable</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masquée</translation>
    </message>
    <message>
        <source>Variable Categories</source>
        <translation>Catégories de la variable</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Sensitive Variable</source>
        <translation>Variable sensible</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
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
        <translation>Non applicable</translation>
    </message>
    <message>
        <source>Missing value</source>
        <translation>Valeur manquante</translation>
    </message>
    <message>
        <source>Vortab native file format</source>
        <translation>Format de fichier natif de Vortab</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Found on Disk</source>
        <translation>Trouvé sur le disque</translation>
    </message>
    <message>
        <source>Technical Spec.</source>
        <translation>Spécification technique</translation>
    </message>
</context>
<context>
    <name>WeightAssistantWidget</name>
    <message>
        <source>Weight</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>Set weight</source>
        <translation>Définir la pondération</translation>
    </message>
    <message>
        <source>Build a weight expression</source>
        <translation>Construire une expression de pondération</translation>
    </message>
    <message>
        <source>Clear the weight expression</source>
        <translation>Effacer l&apos;expression de pondération</translation>
    </message>
    <message>
        <source>Write the weight expression or use the button to build one</source>
        <translation>Écrivez l&apos;expression de pondération ou utilisez le bouton pour la construire</translation>
    </message>
    <message>
        <source>Invalid variable name [ %1 ]</source>
        <translation>Nom de variable non valide [ %1 ]</translation>
    </message>
    <message>
        <source> in the [WEIGHT] expression
</source>
        <translation> dans l&apos;expression [WEIGHT]
</translation>
    </message>
    <message>
        <source>It is expected a variable from entities over [ %1 ]</source>
        <translation>Une variable des entités au-dessus de [ %1 ] est attendue</translation>
    </message>
    <message>
        <source>The variable does not be found</source>
        <translation>La variable est introuvable</translation>
    </message>
    <message>
        <source>It is not possible to use variables type String as weight</source>
        <translation>Il n&apos;est pas possible d&apos;utiliser des variables de type String comme pondération</translation>
    </message>
    <message>
        <source>This field is used when you need to add a weight in your calculations, for example, in sample surveys, and the database was not defined as having an automatic weighting (or this option is not active in Preferences).In most cases the expression is the name of a single variable (the weighting variable), which can be stated by dragging and dropping it from the dictionary, or writing it directly. </source>
        <translation>Ce champ sert quand vous devez ajouter une pondération à vos calculs, par exemple dans les enquêtes par sondage, et que la base de données n&apos;a pas été définie avec une pondération automatique (ou que cette option n&apos;est pas active dans les Préférences). Dans la plupart des cas, l&apos;expression est le nom d&apos;une seule variable (la variable de pondération), que vous pouvez indiquer en la glissant-déposant depuis le dictionnaire ou en l&apos;écrivant directement. </translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Tile vertical</source>
        <translation>Mosaïque verticale</translation>
    </message>
    <message>
        <source>Tile horizontal</source>
        <translation>Mosaïque horizontale</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Minimize All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Réorganiser les icônes</translation>
    </message>
</context>
<context>
    <name>XmlDicxDictionary</name>
    <message>
        <source>Error by opening the dictionary file</source>
        <translation>Erreur à l&apos;ouverture du fichier de dictionnaire</translation>
    </message>
    <message>
        <source>Error opening dictionary [%1]</source>
        <translation>Erreur à l&apos;ouverture du dictionnaire [%1]</translation>
    </message>
    <message>
        <source>The files relocation for *.dicx files is not yet supported in VorX</source>
        <translation>Le déplacement des fichiers des fichiers *.dicx n&apos;est pas encore pris en charge dans VorX</translation>
    </message>
</context>
<context>
    <name>XmlDicxFileItem</name>
    <message>
        <source>File [%2] not found</source>
        <translation>Fichier [%2] introuvable</translation>
    </message>
    <message>
        <source>Do you want to located?</source>
        <translation>Voulez-vous le localiser ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>sortOrderForm</name>
    <message>
        <source>Vraiables order</source>
        <translation>Ordre des variables</translation>
    </message>
    <message>
        <source>Change order</source>
        <translation>Changer l&apos;ordre</translation>
    </message>
    <message>
        <source>Orden</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
</context>
<context>
    <name>tableStyleForm</name>
    <message>
        <source>Variables order</source>
        <translation>Ordre des variables</translation>
    </message>
    <message>
        <source>Zeros</source>
        <translation>Zéros</translation>
    </message>
    <message>
        <source>Default Report</source>
        <translation>Rapport par défaut</translation>
    </message>
    <message>
        <source>Change order</source>
        <translation>Changer l&apos;ordre</translation>
    </message>
</context>
</TS>
