<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandNames</name>
    <message>
        <source>The name &quot;%1&quot; cannot be used in a command.</source>
        <translation>Le nom « %1 » ne peut pas être utilisé dans une commande.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Vorx Preferences</source>
        <translation>Préférences de Vorx</translation>
    </message>
    <message>
        <source>Language changed!</source>
        <translation>Langue changée !</translation>
    </message>
    <message>
        <source>Closing preferences</source>
        <translation>Fermeture des préférences</translation>
    </message>
    <message>
        <source>Closed preferences</source>
        <translation>Préférences fermées</translation>
    </message>
</context>
<context>
    <name>DamagedSettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2, and the settings start again from their defaults.</source>
        <translation>Le fichier de paramètres %1 est endommagé et n&apos;a pas pu être lu. Il a été conservé sous %2, et les paramètres repartent de leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read, nor moved to %2. The settings start from their defaults, and the next change of a setting replaces the file.</source>
        <translation>Le fichier de paramètres %1 est endommagé et n&apos;a pu être ni lu ni déplacé vers %2. Les paramètres partent de leurs valeurs par défaut, et la prochaine modification d&apos;un paramètre remplace le fichier.</translation>
    </message>
</context>
<context>
    <name>DocumentationWindow</name>
    <message>
        <source>The documentation is not installed: %1 was not found.</source>
        <translation>La documentation n&apos;est pas installée : %1 est introuvable.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
</context>
<context>
    <name>ExpressionBuilder</name>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Not equal</source>
        <translation>Différent</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Supérieur à</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Supérieur ou égal</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Inférieur à</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>Inférieur ou égal</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>ET logique</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>OU logique</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NON logique</translation>
    </message>
    <message>
        <source>Logical TRUE</source>
        <translation>VRAI logique</translation>
    </message>
    <message>
        <source>Logical FALSE</source>
        <translation>FAUX logique</translation>
    </message>
    <message>
        <source>Expression Builder</source>
        <translation>Générateur d&apos;expressions</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the expression</source>
        <translation>Enregistrer l&apos;expression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel and return</source>
        <translation>Annuler et revenir</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Sort variables by name or labels</source>
        <translation>Trier les variables par nom ou par libellé</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Effacer l&apos;expression</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show entity and variable lists with the names, labels or both</source>
        <translation>Afficher les listes d&apos;entités et de variables avec les noms, les libellés ou les deux</translation>
    </message>
    <message>
        <source>Functions supported by the expression builder</source>
        <translation>Fonctions prises en charge par le générateur d&apos;expressions</translation>
    </message>
    <message>
        <source>The code %1 cannot be placed in an expression.</source>
        <translation>Le code %1 ne peut pas être placé dans une expression.</translation>
    </message>
</context>
<context>
    <name>FuncToolButton</name>
    <message>
        <source>(&lt;numeric_expression&gt;)</source>
        <translation>(&lt;expression_numérique&gt;)</translation>
    </message>
    <message>
        <source>(&lt;entity&gt;)</source>
        <translation>(&lt;entité&gt;)</translation>
    </message>
    <message>
        <source>(&lt;string_expression&gt;)</source>
        <translation>(&lt;expression_texte&gt;)</translation>
    </message>
    <message>
        <source>(&lt;variable&gt;)</source>
        <translation>(&lt;variable&gt;)</translation>
    </message>
    <message>
        <source>(&lt;string_variable&gt;,&lt;target_string&gt;)</source>
        <translation>(&lt;variable_texte&gt;,&lt;texte_cherché&gt;)</translation>
    </message>
    <message>
        <source>(&lt;string_expression&gt;,&lt;start&gt;,&lt;length&gt;)</source>
        <translation>(&lt;expression_texte&gt;,&lt;début&gt;,&lt;longueur&gt;)</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Start</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Select Language:</source>
        <translation>Choisir la langue :</translation>
    </message>
    <message>
        <source>Change the working language</source>
        <translation>Changer la langue de travail</translation>
    </message>
    <message>
        <source>Show splash form on startup</source>
        <translation>Afficher l&apos;écran d&apos;accueil au démarrage</translation>
    </message>
    <message>
        <source>Mark if you want to show this window when the programs start</source>
        <translation>Cochez pour afficher cette fenêtre au démarrage des programmes</translation>
    </message>
    <message>
        <source>Show Tips and Tricks form on startup</source>
        <translation>Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>Mark if you want to show the TipsTricks window when the program starts</source>
        <translation>Cochez pour afficher la fenêtre des astuces au démarrage du programme</translation>
    </message>
    <message>
        <source>Open last directory on starting program</source>
        <translation>Ouvrir le dernier dossier au démarrage du programme</translation>
    </message>
    <message>
        <source>Open automatically the last used project when starting the program</source>
        <translation>Ouvrir automatiquement le dernier projet utilisé au démarrage du programme</translation>
    </message>
    <message>
        <source>Menu Colors:</source>
        <translation>Couleurs du menu :</translation>
    </message>
    <message>
        <source>Change the main menu color scheme</source>
        <translation>Changer les couleurs du menu principal</translation>
    </message>
    <message>
        <source>Maximum number of files in the button list</source>
        <translation>Nombre maximal de fichiers dans la liste du bouton</translation>
    </message>
    <message>
        <source>Initial Settings</source>
        <translation>Paramètres initiaux</translation>
    </message>
    <message>
        <source>Restore all the preference values to the installation system settings</source>
        <translation>Rétablir toutes les préférences aux valeurs de l&apos;installation</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Font to be used in all screen elements</source>
        <translation>Police de tous les éléments de l&apos;écran</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Fixed Pitch</source>
        <translation>Chasse fixe</translation>
    </message>
    <message>
        <source>Font to be used in all fixed size elements</source>
        <translation>Police de tous les éléments à chasse fixe</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Regular Font to be used in all printed outputs</source>
        <translation>Police normale de toutes les sorties imprimées</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Font to be used for the Headers in all printed outputs</source>
        <translation>Police des en-têtes de toutes les sorties imprimées</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Font to be used for the footnotes in all printed outputs</source>
        <translation>Police des notes de bas de page de toutes les sorties imprimées</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Restore system default values for the fonts</source>
        <translation>Rétablir les polices par défaut du système</translation>
    </message>
    <message>
        <source>Changing language to </source>
        <translation>Changement de langue vers </translation>
    </message>
</context>
<context>
    <name>QUpdater</name>
    <message>
        <source>New version has been released!</source>
        <translation>Une nouvelle version est disponible !</translation>
    </message>
    <message>
        <source>Would you like to download the update now? Current application will be close</source>
        <translation>Voulez-vous télécharger la mise à jour maintenant ? L&apos;application sera fermée</translation>
    </message>
</context>
<context>
    <name>ReportBasis</name>
    <message>
        <source>ReportWindow</source>
        <translation>Fenêtre de rapport</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Report to file</source>
        <translation>Enregistrer le rapport dans un fichier</translation>
    </message>
    <message>
        <source>HMT</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Define your settings for HMT Files</source>
        <translation>Définissez vos paramètres pour les fichiers HTML</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Define your settings for Excel Files</source>
        <translation>Définissez vos paramètres pour les fichiers Excel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print the Report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Hide search footer</source>
        <translation>Masquer la barre de recherche</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Found %1 coincidences</source>
        <translation>%1 correspondances trouvées</translation>
    </message>
    <message>
        <source>A report is not written as a &quot;%1&quot; file.</source>
        <translation>Un rapport ne s&apos;écrit pas comme fichier « %1 ».</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Correspondance</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Correspondances</translation>
    </message>
    <message>
        <source>of</source>
        <translation>sur</translation>
    </message>
</context>
<context>
    <name>ReportFileExporter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>ReportVariables</name>
    <message>
        <source>Entity/Variable</source>
        <translation>Entité/Variable</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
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
        <source>Min Range</source>
        <translation>Plage min.</translation>
    </message>
    <message>
        <source>Max Range</source>
        <translation>Plage max.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Decs</source>
        <translation>Déc.</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>Non applicable</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Variables from all the entities</source>
        <translation>Variables de toutes les entités</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entités</translation>
    </message>
    <message>
        <source>Mark all entities to be listed (Ctrl+A)</source>
        <translation>Cocher toutes les entités à lister (Ctrl+A)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Show only variable summary</source>
        <translation>Afficher seulement le résumé des variables</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Détaillé</translation>
    </message>
    <message>
        <source>Show variable details</source>
        <translation>Afficher le détail des variables</translation>
    </message>
    <message>
        <source>Summary of entities and variables</source>
        <translation>Résumé des entités et des variables</translation>
    </message>
    <message>
        <source>Detail of entities and variables</source>
        <translation>Détail des entités et des variables</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Value Labels</source>
        <translation>Libellés des valeurs</translation>
    </message>
    <message>
        <source>Unmark all entities not to be listed</source>
        <translation>Décocher toutes les entités à ne pas lister</translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation>Enregistrer le rapport dans un fichier</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>Variable Report</source>
        <translation>Rapport des variables</translation>
    </message>
</context>
<context>
    <name>ReportVariablesExporter</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>SelectionBuilder</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>The dictionary has an error and it is not possible to open the selection screen</source>
        <translation>Le dictionnaire contient une erreur et l&apos;écran de sélection ne peut pas s&apos;ouvrir</translation>
    </message>
    <message>
        <source>Selection Label</source>
        <translation>Libellé de la sélection</translation>
    </message>
    <message>
        <source>Group Label</source>
        <translation>Libellé du groupe</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>From Groups</source>
        <translation>Des groupes</translation>
    </message>
    <message>
        <source>Selection Panel</source>
        <translation>Panneau de sélection</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message>
        <source>SaveInFile</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Save Selection to another File </source>
        <translation>Enregistrer la sélection dans un autre fichier </translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Cocher</translation>
    </message>
    <message>
        <source>Mark area to be used later by the Process</source>
        <translation>Cocher la zone que le traitement utilisera ensuite</translation>
    </message>
    <message>
        <source>actionExpand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Show the dependent elements</source>
        <translation>Afficher les éléments dépendants</translation>
    </message>
    <message>
        <source>ClearSelection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Clear All Selections</source>
        <translation>Effacer toutes les sélections</translation>
    </message>
    <message>
        <source>CompleteCode</source>
        <translation>Code complet</translation>
    </message>
    <message>
        <source>Hide Complete Code</source>
        <translation>Masquer le code complet</translation>
    </message>
    <message>
        <source>EntityName</source>
        <translation>Nom d&apos;entité</translation>
    </message>
    <message>
        <source>Show Entity Name</source>
        <translation>Afficher le nom de l&apos;entité</translation>
    </message>
    <message>
        <source>ShowNode</source>
        <translation>Afficher le nœud</translation>
    </message>
    <message>
        <source>Show Node Information and Counts</source>
        <translation>Afficher les informations et les effectifs du nœud</translation>
    </message>
    <message>
        <source>HideToolBar</source>
        <translation>Masquer la barre</translation>
    </message>
    <message>
        <source>Hide ToolBar</source>
        <translation>Masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>StatusBar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Show/Hide Status Bar</source>
        <translation>Afficher/masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show Help Information for the Selection Editor</source>
        <translation>Afficher l&apos;aide de l&apos;éditeur de sélections</translation>
    </message>
    <message>
        <source>GroupPanel</source>
        <translation>Panneau des groupes</translation>
    </message>
    <message>
        <source>Show Group Panel</source>
        <translation>Afficher le panneau des groupes</translation>
    </message>
    <message>
        <source>GroupValue</source>
        <translation>Valeur de groupe</translation>
    </message>
    <message>
        <source>Define a Group Value for the Selection</source>
        <translation>Définir une valeur de groupe pour la sélection</translation>
    </message>
    <message>
        <source>Unmark area not to be processed</source>
        <translation>Décocher la zone à ne pas traiter</translation>
    </message>
    <message>
        <source>Hide the dependent elements</source>
        <translation>Masquer les éléments dépendants</translation>
    </message>
    <message>
        <source>Show Complete Code</source>
        <translation>Afficher le code complet</translation>
    </message>
    <message>
        <source>Hide Entity Name</source>
        <translation>Masquer le nom de l&apos;entité</translation>
    </message>
    <message>
        <source>Error %s sending event</source>
        <translation>Erreur %s à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the selection set?</source>
        <translation>Voulez-vous vraiment effacer l&apos;ensemble de sélection ?</translation>
    </message>
    <message>
        <source>Area selection has been modified. Save changes?</source>
        <translation>La sélection des zones a été modifiée. Enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>SelectionTreeViewContextMenu</name>
    <message>
        <source>Quick View</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Effacer la zone</translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation>Sélectionner la zone</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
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
        <source>Show Complete Code</source>
        <translation>Afficher le code complet</translation>
    </message>
    <message>
        <source>Hide Complete Code</source>
        <translation>Masquer le code complet</translation>
    </message>
    <message>
        <source>Hide Entity Name</source>
        <translation>Masquer le nom de l&apos;entité</translation>
    </message>
    <message>
        <source>Show Entity Name</source>
        <translation>Afficher le nom de l&apos;entité</translation>
    </message>
    <message>
        <source>Define Group</source>
        <translation>Définir un groupe</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>StatusBar</source>
        <translation>Barre d&apos;état</translation>
    </message>
</context>
<context>
    <name>SortToolButton</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
</context>
<context>
    <name>UtilFile</name>
    <message>
        <source>This procedure does not support the extension file: </source>
        <translation>Cette procédure ne prend pas en charge l&apos;extension de fichier : </translation>
    </message>
    <message>
        <source>The json file does not exist.</source>
        <translation>Le fichier json n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The selected file does not contain a json file structure.</source>
        <translation>Le fichier choisi n&apos;a pas la structure d&apos;un fichier json.</translation>
    </message>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>Impossible de créer le document JSON.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>L&apos;objet JSON est vide.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>Le JSON n&apos;est pas un objet.</translation>
    </message>
    <message>
        <source>No file name was given</source>
        <translation>Aucun nom de fichier n&apos;a été donné</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>UtilForms</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variable [</source>
        <translation>Voulez-vous vraiment supprimer la variable [</translation>
    </message>
    <message>
        <source>] from the list?</source>
        <translation>] de la liste ?</translation>
    </message>
    <message>
        <source>The variable [</source>
        <translation>La variable [</translation>
    </message>
    <message>
        <source>] can not be moved, because it already exists in the list.</source>
        <translation>] ne peut pas être déplacée, car elle est déjà dans la liste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this function is not part of this version.</source>
        <translation>« %1 » : cette fonction ne fait pas partie de cette version.</translation>
    </message>
</context>
<context>
    <name>Validate</name>
    <message>
        <source>The typed character string is empty</source>
        <translation>Le texte saisi est vide</translation>
    </message>
    <message>
        <source>The typed character string is a Vortab reserved word</source>
        <translation>Le texte saisi est un mot réservé de Vortab</translation>
    </message>
    <message>
        <source>The typed character string contains blanks</source>
        <translation>Le texte saisi contient des espaces</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Texte vide</translation>
    </message>
    <message>
        <source>Reserved word</source>
        <translation>Mot réservé</translation>
    </message>
    <message>
        <source>The typed character string has a length greater than 50</source>
        <translation>Le texte saisi dépasse 50 caractères</translation>
    </message>
    <message>
        <source>The typed character string already exists as a group name of </source>
        <translation>Le texte saisi existe déjà comme nom de groupe de </translation>
    </message>
    <message>
        <source>The typed character string already exists and it is the entity </source>
        <translation>Le texte saisi existe déjà : c&apos;est l&apos;entité </translation>
    </message>
    <message>
        <source>The typed character string already exists as entity alias of </source>
        <translation>Le texte saisi existe déjà comme alias de l&apos;entité </translation>
    </message>
    <message>
        <source>The typed character string already exists as a variable name: </source>
        <translation>Le texte saisi existe déjà comme nom de variable : </translation>
    </message>
    <message>
        <source>The typed character string already exists as variable alias of </source>
        <translation>Le texte saisi existe déjà comme alias de la variable </translation>
    </message>
</context>
</TS>
