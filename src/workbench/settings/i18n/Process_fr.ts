<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context><name>SelectorLanguageDlg</name><message><source>Select Language</source><translation>Choisissez la langue</translation></message></context>
<context><name>SelectorLanguageDlg</name><message><source>Language</source><translation>Langue</translation></message></context>
<context><name>MultiSelectComboBox</name><message><source>Search..</source><translation>Rechercher..</translation></message></context>
<context><name>ConfigDialog</name><message><source>General</source><translation>Général</translation></message></context>
<context><name>ConfigDialog</name><message><source>Process</source><translation>Traitement</translation></message></context>
<context><name>ConfigDialog</name><message><source>Tables</source><translation>Tableaux</translation></message></context>
<context><name>ConfigDialog</name><message><source>Editor</source><translation>Éditeur</translation></message></context>
<context><name>ConfigDialog</name><message><source>Graphs</source><translation>Graphiques</translation></message></context>
<context><name>ConfigDialog</name><message><source>Advanced</source><translation>Avancé</translation></message></context>
<context><name>ConfigDialog</name><message><source>Vorx Preferences</source><translation>Préférences de Vorx</translation></message></context>
<context><name>ConfigDialog</name><message><source>Language changed!</source><translation>Langue changée !</translation></message></context>
<context><name>ConfigDialog</name><message><source>Closing preferences</source><translation>Fermeture des préférences</translation></message></context>
<context><name>ConfigDialog</name><message><source>Closed preferences</source><translation>Préférences fermées</translation></message></context>
<context><name>GeneralPage</name><message><source>Start</source><translation>Démarrage</translation></message></context>
<context><name>GeneralPage</name><message><source>Changing language to </source><translation>Changement de langue vers </translation></message></context>
<context><name>ProcessPage</name><message><source>Decimals:</source><translation>Décimales :</translation></message></context>
<context><name>TablesPage</name><message><source>Separator:</source><translation>Séparateur :</translation></message></context>
<context><name>EditorPage</name><message><source>Show Gutter</source><translation>Afficher la marge</translation></message></context>
<context><name>GraphsPage</name><message><source>Show Automatic</source><translation>Afficher automatiquement</translation></message></context>
<context><name>AdvancedPage</name><message><source>Default Size</source><translation>Taille par défaut</translation></message></context>
<context><name>TfrmProject</name><message><source>The selected project file does not exist.</source><translation>Le fichier de projet sélectionné n'existe pas.</translation></message></context>
<context><name>TfrmProject</name><message><source>The selected file is an empty json file.</source><translation>Le fichier sélectionné est un fichier json vide.</translation></message></context>
<context><name>TfrmProject</name><message><source>The selected file is not defined as project.</source><translation>Le fichier sélectionné n'est pas défini comme projet.</translation></message></context>
<context><name>TfrmProject</name><message><source>The file structure is wrong and it does not define a project.</source><translation>La structure du fichier est incorrecte et ne définit pas de projet.</translation></message></context>
<context><name>TfrmProject</name><message><source>Please, verify the json file structure.</source><translation>Veuillez vérifier la structure du fichier json.</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Save file</source><translation>Enregistrer le fichier</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Files (*.dicx)</source><translation>Fichiers (*.dicx)</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Files (*.vxdb)</source><translation>Fichiers (*.vxdb)</translation></message></context>
<context><name>DictionaryUtil</name><message><source>Only a dictionary opened from a .dicx file can be saved as .dicx.</source><translation>Seul un dictionnaire ouvert depuis un fichier .dicx peut être enregistré en .dicx.</translation></message></context>
<context><name>DictionaryUtil</name><message><source>The dictionary file [%1] cannot be read.</source><translation>Le fichier de dictionnaire [%1] ne peut pas être lu.</translation></message></context>
<context><name>XmlDicxDictionary</name><message><source>Error by opening the dictionary file</source><translation>Erreur à l'ouverture du fichier de dictionnaire</translation></message></context>
<context><name>XmlDicxDictionary</name><message><source>Error opening dictionary [%1]</source><translation>Erreur à l'ouverture du dictionnaire [%1]</translation></message></context>
<context><name>XmlDicxDictionary</name><message><source>The files relocation for *.dicx files is not yet supported in VorX</source><translation>Le déplacement des fichiers des fichiers *.dicx n'est pas encore pris en charge dans VorX</translation></message></context>
<context><name>XmlDicxFileItem</name><message><source>File [%2] not found</source><translation>Fichier [%2] introuvable</translation></message></context>
<context><name>XmlDicxFileItem</name><message><source>Do you want to located?</source><translation>Voulez-vous le localiser ?</translation></message></context>
<context><name>XmlDicxFileItem</name><message><source>Confirm</source><translation>Confirmer</translation></message></context>
<context><name>MainWindow</name><message><source>MainWindow</source><translation>Fenêtre principale</translation></message></context>
<context><name>MainWindow</name><message><source> Home </source><translation> Accueil </translation></message></context>
<context><name>MainWindow</name><message><source> Project </source><translation> Projet </translation></message></context>
<context><name>MainWindow</name><message><source>  Dictionary  </source><translation>  Dictionnaire  </translation></message></context>
<context><name>MainWindow</name><message><source> File </source><translation> Fichier </translation></message></context>
<context><name>MainWindow</name><message><source>   Basic Statistics   </source><translation>   Statistiques de base   </translation></message></context>
<context><name>MainWindow</name><message><source>   Easy Indicators   </source><translation>   Indicateurs faciles   </translation></message></context>
<context><name>MainWindow</name><message><source>Window</source><translation>Fenêtre</translation></message></context>
<context><name>MainWindow</name><message><source>Help</source><translation>Aide</translation></message></context>
<context><name>MainWindow</name><message><source> Window </source><translation> Fenêtre </translation></message></context>
<context><name>MainWindow</name><message><source> Help </source><translation> Aide </translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>VorX File Selection</source><translation>Sélection de fichiers VorX</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>Filename field must not be blank in order to save a file</source><translation>Le champ du nom de fichier ne doit pas être vide pour enregistrer un fichier</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>The File Name field must contain a file</source><translation>Le champ du nom de fichier doit contenir un fichier</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>Filename field must not be blank in order to be preview</source><translation>Le champ du nom de fichier ne doit pas être vide pour l'aperçu</translation></message></context>
<context><name>VortabxSelectorFile</name><message><source>The file is corrupt and can not be read</source><translation>Le fichier est endommagé et ne peut pas être lu</translation></message></context>
<context><name>MainWindow</name><message><source>The project file does not exists in the selected path</source><translation>Le fichier de projet n'existe pas dans le chemin sélectionné</translation></message></context>
<context><name>MainWindow</name><message><source>The prjx project extension is supported in read-only mode, if you want to make changes you must save the project in the new JSON format.</source><translation>L'extension de projet prjx est prise en charge en lecture seule ; pour faire des modifications, enregistrez le projet dans le nouveau format JSON.</translation></message></context>
<context><name>FileToolBar</name><message><source>The selected file does not contain the typefile: %1</source><translation>Le fichier sélectionné ne contient pas le type de fichier : %1</translation></message></context>
<context><name>FileToolBar</name><message><source>The selected file %1 is not found.</source><translation>Le fichier sélectionné %1 est introuvable.</translation></message></context>
<context><name>DictionaryController</name><message><source>Dictionary has been modified. Save modifications?</source><translation>Le dictionnaire a été modifié. Enregistrer les modifications ?</translation></message></context>
<context><name>DictionaryController</name><message><source>Please, close all the windows from the application work area before exiting from the project</source><translation>Veuillez fermer toutes les fenêtres de l'espace de travail de l'application avant de quitter le projet</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Creating Table</source><translation>Création du tableau</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Dicctionary Selection</source><translation>Sélection du dictionnaire</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Execution Canceled</source><translation>Exécution annulée</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Execution Failed</source><translation>L'exécution a échoué</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Execution Finished</source><translation>Exécution terminée</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source><translation>Veuillez &lt;b&gt;ouvrir&lt;/b&gt; un fichier de programme ou &lt;b&gt;écrire&lt;/b&gt; une commande </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Processing</source><translation>Traitement en cours</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Run</source><translation>Exécuter</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Table Created</source><translation>Tableau créé</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source><translation>&lt;b&gt;Sélectionnez au moins un dictionnaire&lt;/b&gt; </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source> [Unsaved]</source><translation> [Non enregistré]</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>?</source><translation> ?</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cancelar</source><translation>Annuler</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cannot open file %1:
%2.</source><translation>Impossible d'ouvrir le fichier %1 :
%2.</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cannot save file: </source><translation>Impossible d'enregistrer le fichier : </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Clear error list</source><translation>Vider la liste des erreurs</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Compilando...</source><translation>Compilation...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Compile</source><translation>Compiler</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Copy error list</source><translation>Copier la liste des erreurs</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>DEPRECATED</source><translation>OBSOLÈTE</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Do you want to save the changes to </source><translation>Voulez-vous enregistrer les modifications de </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Document saved</source><translation>Document enregistré</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Error de formato</source><translation>Erreur de format</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>&lt;b&gt;Aparentemente el formato del texto del error recibido desde el VorEngine no coincide con el formato definido inicialmente, por lo que no es posible navegar a la línea del código donde se produce el error&lt;/b&gt; </source><translation>&lt;b&gt;Le texte de l'erreur reçue du VorEngine ne semble pas avoir le format prévu ; il n'est donc pas possible d'aller à la ligne du code où l'erreur se produit&lt;/b&gt; </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Language:</source><translation>Langage :</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Open</source><translation>Ouvrir</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Output</source><translation>Sortie</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>SUGGESTION</source><translation>SUGGESTION</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Save As</source><translation>Enregistrer sous</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Save</source><translation>Enregistrer</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>USE</source><translation>UTILISEZ</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Unsaved changes</source><translation>Modifications non enregistrées</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Untitled document</source><translation>Document sans titre</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Vorx Command Set (*.spc)</source><translation>Jeu de commandes Vorx (*.spc)</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Warning</source><translation>Avertissement</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>All Files (*.*)</source><translation>Tous les fichiers (*.*)</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Open Program </source><translation>Ouvrir un programme </translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>VorX Command Set (*.spc)</source><translation>Jeu de commandes VorX (*.spc)</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Auto Indent</source><translation>Indentation automatique</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Compile the program</source><translation>Compiler le programme</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Copy</source><translation>Copier</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Cut</source><translation>Couper</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Document printer</source><translation>Imprimante de documents</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Edit</source><translation>Édition</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Exit</source><translation>Quitter</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>File</source><translation>Fichier</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Find...</source><translation>Rechercher...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Font...</source><translation>Police...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Format</source><translation>Format</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Go To...</source><translation>Aller à...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Go to line</source><translation>Aller à la ligne</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>GoTo</source><translation>Aller à</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Language</source><translation>Langage</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>New</source><translation>Nouveau</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Paste</source><translation>Coller</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Print...</source><translation>Imprimer...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Printing</source><translation>Impression en cours</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Redo</source><translation>Rétablir</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Replace...</source><translation>Remplacer...</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Run Program</source><translation>Exécuter le programme</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Select All</source><translation>Tout sélectionner</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Show the available commands syntax</source><translation>Afficher la syntaxe des commandes disponibles</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Status Bar</source><translation>Barre d'état</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>SyntaxClue</source><translation>Aide syntaxique</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Time/Date</source><translation>Heure/Date</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Tool Bar</source><translation>Barre d'outils</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Undo</source><translation>Annuler</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>View</source><translation>Affichage</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>Word Wrap</source><translation>Retour à la ligne</translation></message></context>
<context><name>ProcessProgramSPC</name><message><source>The typed code is incomplete to show a %1 assistant window</source><translation>Le code saisi est incomplet pour afficher la fenêtre de l'assistant %1</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Cancel</source><translation>Annuler</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Compiling...</source><translation>Compilation...</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Creating Table</source><translation>Création du tableau</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Dicctionary Selection</source><translation>Sélection du dictionnaire</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Execution Canceled</source><translation>Exécution annulée</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Execution Failed</source><translation>L'exécution a échoué</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Execution Finished</source><translation>Exécution terminée</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Please &lt;b&gt;open &lt;/b&gt;a program file or &lt;b&gt;write&lt;/b&gt; a command </source><translation>Veuillez &lt;b&gt;ouvrir&lt;/b&gt; un fichier de programme ou &lt;b&gt;écrire&lt;/b&gt; une commande </translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Processing</source><translation>Traitement en cours</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Run</source><translation>Exécuter</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>Table Created</source><translation>Tableau créé</translation></message></context>
<context><name>ExecuteProgramSPC</name><message><source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source><translation>&lt;b&gt;Sélectionnez au moins un dictionnaire&lt;/b&gt; </translation></message></context>
<context><name>ProcessExecuter</name><message><source>Cancel</source><translation>Annuler</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Compiling...</source><translation>Compilation...</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Creating Table</source><translation>Création du tableau</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Dicctionary Selection</source><translation>Sélection du dictionnaire</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Execution Canceled</source><translation>Exécution annulée</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Execution Failed</source><translation>L'exécution a échoué</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Execution Finished</source><translation>Exécution terminée</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Processing</source><translation>Traitement en cours</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Table Created</source><translation>Tableau créé</translation></message></context>
<context><name>ProcessExecuter</name><message><source>The &lt;b&gt;Select at least one dictionary&lt;/b&gt; </source><translation>&lt;b&gt;Sélectionnez au moins un dictionnaire&lt;/b&gt; </translation></message></context>
<context><name>ProcessExecuter</name><message><source>Compilation by block successful, no errors or warnings found</source><translation>Compilation par bloc réussie, aucune erreur ni aucun avertissement</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Compilation successful, no errors or warnings found</source><translation>Compilation réussie, aucune erreur ni aucun avertissement</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Error</source><translation>Erreur</translation></message></context>
<context><name>ProcessExecuter</name><message><source>Program code is empty</source><translation>Le code du programme est vide</translation></message></context>
<context><name>ProcessExecuter</name><message><source>The executing program is empty</source><translation>Le programme à exécuter est vide</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Form</source><translation>Formulaire</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Label</source><translation>Libellé</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Code Variable</source><translation>Variable de code</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Geo Code Size</source><translation>Taille du code géographique</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Is Selectable</source><translation>Est sélectionnable</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Label Variable</source><translation>Variable de libellé</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Weight Variable</source><translation>Variable de pondération</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Total Count</source><translation>Nombre total</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Is Virtual</source><translation>Est virtuelle</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Pointer File</source><translation>Fichier de pointeurs</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Found on Disk</source><translation>Trouvé sur le disque</translation></message></context>
<context><name>WdEntityProperties</name><message><source>General</source><translation>Général</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Documentation</source><translation>Documentation</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Alias</source><translation>Alias</translation></message></context>
<context><name>WdEntityProperties</name><message><source>Tag</source><translation>Étiquette</translation></message></context>
<context><name>WdEntityProperties</name><message><source>SensitiveEntity</source><translation>Entité sensible</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Form</source><translation>Formulaire</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Variable Label</source><translation>Libellé de la variable</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Alias</source><translation>Alias</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Group</source><translation>Groupe</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Tag</source><translation>Étiquette</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Hidden</source><translation>Masquée</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Variable Categories</source><translation>Catégories de la variable</translation></message></context>
<context><name>WdVariableProperties</name><message><source>General</source><translation>Général</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Documentation</source><translation>Documentation</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Sensitive Variable</source><translation>Variable sensible</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Range</source><translation>Plage</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Type</source><translation>Type</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Min</source><translation>Min</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Max</source><translation>Max</translation></message></context>
<context><name>WdVariableProperties</name><message><source>No applicable</source><translation>Non applicable</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Missing value</source><translation>Valeur manquante</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Vortab native file format</source><translation>Format de fichier natif de Vortab</translation></message></context>
<context><name>WdVariableProperties</name><message><source>File Name</source><translation>Nom du fichier</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Found on Disk</source><translation>Trouvé sur le disque</translation></message></context>
<context><name>WdVariableProperties</name><message><source>Technical Spec.</source><translation>Spécification technique</translation></message></context>
<context><name>TfrmProperties</name><message><source>Entity Properties</source><translation>Propriétés de l'entité</translation></message></context>
<context><name>TfrmProperties</name><message><source>Variable Properties</source><translation>Propriétés de la variable</translation></message></context>
<context><name>TfrmProperties</name><message><source>Add a new row in the category table</source><translation>Ajouter une ligne au tableau des catégories</translation></message></context>
<context><name>TfrmProperties</name><message><source>Copy the category table of the variable</source><translation>Copier le tableau des catégories de la variable</translation></message></context>
<context><name>TfrmProperties</name><message><source>Paste the category table copied from another variable into the current one.</source><translation>Coller dans la variable courante le tableau des catégories copié d'une autre variable.</translation></message></context>
<context><name>TfrmProperties</name><message><source>Remove the active row form the category table</source><translation>Retirer la ligne active du tableau des catégories</translation></message></context>
<context><name>TfrmProperties</name><message><source>Clear all information in the category table</source><translation>Effacer toutes les informations du tableau des catégories</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Variables</source><translation>Variables</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Loading...</source><translation>Chargement...</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Dictionary Loaded</source><translation>Dictionnaire chargé</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Invalid Dictionary</source><translation>Dictionnaire non valide</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Error validating Dictionary:</source><translation>Erreur lors de la validation du dictionnaire :</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Dictionary has been modified. Save modifications?</source><translation>Le dictionnaire a été modifié. Enregistrer les modifications ?</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Confirm</source><translation>Confirmer</translation></message></context>
<context><name>TfrmDictionary</name><message><source>Please, close all the windows from the application work area before exiting from the project</source><translation>Veuillez fermer toutes les fenêtres de l'espace de travail de l'application avant de quitter le projet</translation></message></context>
<context><name>TfrmDictionary</name><message><source>The dictionary could not be written to [%1].</source><translation>Le dictionnaire n'a pas pu être écrit dans [%1].</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Main Window</source><translation>Fenêtre principale</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Tool Bar</source><translation>Barre d'outils</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Save</source><translation>Enregistrer</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Accept the changes end return to the Command Editor</source><translation>Accepter les modifications et revenir à l'éditeur de commandes</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Cancel</source><translation>Annuler</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Cancel the changes and return to the Command Editor</source><translation>Annuler les modifications et revenir à l'éditeur de commandes</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Help</source><translation>Aide</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>By Steps</source><translation>Pas à pas</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>Activate step by step</source><translation>Activer le pas à pas</translation></message></context>
<context><name>BasisAssistantWindow</name><message><source>There is no open dictionary</source><translation>Aucun dictionnaire n'est ouvert</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Entity</source><translation>Entité</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Choose new variable entity</source><translation>Choisissez l'entité de la nouvelle variable</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Name</source><translation>Nom</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>New variable name</source><translation>Nom de la nouvelle variable</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Type</source><translation>Type</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Choose new variable type</source><translation>Choisissez le type de la nouvelle variable</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>As</source><translation>Comme</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Define scheme</source><translation>Schéma de définition</translation></message></context>
<context><name>DefineCentralWidget</name><message><source>Define</source><translation>Définir</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Weight</source><translation>Pondération</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Set weight</source><translation>Définir la pondération</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Build a weight expression</source><translation>Construire une expression de pondération</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Clear the weight expression</source><translation>Effacer l'expression de pondération</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Write the weight expression or use the button to build one</source><translation>Écrivez l'expression de pondération ou utilisez le bouton pour la construire</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>Invalid variable name [ %1 ]</source><translation>Nom de variable non valide [ %1 ]</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source> in the [WEIGHT] expression
</source><translation> dans l'expression [WEIGHT]
</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>It is expected a variable from entities over [ %1 ]</source><translation>Une variable des entités au-dessus de [ %1 ] est attendue</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>The variable does not be found</source><translation>La variable est introuvable</translation></message></context>
<context><name>WeightAssistantWidget</name><message><source>It is not possible to use variables type String as weight</source><translation>Il n'est pas possible d'utiliser des variables de type String comme pondération</translation></message></context>
<context><name>AdvancedTab</name><message><source>Like variable</source><translation>Variable semblable</translation></message></context>
<context><name>AdvancedTab</name><message><source>Default value</source><translation>Valeur par défaut</translation></message></context>
<context><name>AdvancedTab</name><message><source>Assign Missing</source><translation>Affecter manquant</translation></message></context>
<context><name>AdvancedTab</name><message><source>Assign Not Applicable</source><translation>Affecter non applicable</translation></message></context>
<context><name>AdvancedTab</name><message><source>Sensitive</source><translation>Sensible</translation></message></context>
<context><name>AdvancedTab</name><message><source>Sensitive limit</source><translation>Limite de sensibilité</translation></message></context>
<context><name>DocumentationTab</name><message><source>Label</source><translation>Libellé</translation></message></context>
<context><name>DocumentationTab</name><message><source>Code</source><translation>Code</translation></message></context>
<context><name>DocumentationTab</name><message><source>Documentation</source><translation>Documentation</translation></message></context>
<context><name>DocumentationTab</name><message><source>Delete the selected element from the list</source><translation>Supprimer l'élément sélectionné de la liste</translation></message></context>
<context><name>DocumentationTab</name><message><source>Clear all elements in the list</source><translation>Effacer tous les éléments de la liste</translation></message></context>
<context><name>DocumentationTab</name><message><source>The text [ %1 ] cannot be written in the command</source><translation>Le texte [ %1 ] ne peut pas être écrit dans la commande</translation></message></context>
<context><name>ExpressionTab</name><message><source>Build a filter expression</source><translation>Construire une expression de filtre</translation></message></context>
<context><name>ExpressionTab</name><message><source>Delete the filter condition</source><translation>Supprimer la condition de filtre</translation></message></context>
<context><name>FilterTab</name><message><source>Filter</source><translation>Filtre</translation></message></context>
<context><name>FilterTab</name><message><source>Write the filter expression or use the button to build one</source><translation>Écrivez l'expression de filtre ou utilisez le bouton pour la construire</translation></message></context>
<context><name>FilterTab</name><message><source>Choose one of the available filters in the list</source><translation>Choisissez l'un des filtres disponibles dans la liste</translation></message></context>
<context><name>CountTab</name><message><source>Entity to be Counted</source><translation>Entité à compter</translation></message></context>
<context><name>CountTab</name><message><source>Choose the entity to be Counted</source><translation>Choisissez l'entité à compter</translation></message></context>
<context><name>NumberTab</name><message><source>Entity Starting Number</source><translation>Entité de départ de la numérotation</translation></message></context>
<context><name>RatioTab</name><message><source>Origen</source><translation>Origine</translation></message></context>
<context><name>RatioTab</name><message><source>Minimum</source><translation>Minimum</translation></message></context>
<context><name>RatioTab</name><message><source>Maximum</source><translation>Maximum</translation></message></context>
<context><name>RatioTab</name><message><source>Add a new range to the list</source><translation>Ajouter un nouvel intervalle à la liste</translation></message></context>
<context><name>RatioTab</name><message><source>Remove the selected range from the list</source><translation>Retirer l'intervalle sélectionné de la liste</translation></message></context>
<context><name>RatioTab</name><message><source>Clear all ranges in the list</source><translation>Effacer tous les intervalles de la liste</translation></message></context>
<context><name>RatioTab</name><message><source>Invalid variable name [ %1 ] in the </source><translation>Nom de variable non valide [ %1 ] dans l'</translation></message></context>
<context><name>RatioTab</name><message><source>Invalid entity [ %1 ] in the </source><translation>Entité non valide [ %1 ] dans l'</translation></message></context>
<context><name>RatioTab</name><message><source>expression</source><translation>expression</translation></message></context>
<context><name>RatioTab</name><message><source>No especifiaction was informed in the indicator range [%1]</source><translation>Aucune spécification n'a été indiquée dans l'intervalle de l'indicateur [%1]</translation></message></context>
<context><name>RatioTab</name><message><source>Conversion error in indicator range [%1] [%2] %3</source><translation>Erreur de conversion dans l'intervalle de l'indicateur [%1] [%2] %3</translation></message></context>
<context><name>RatioTab</name><message><source>Invalid MIN value in the RATIO ranges</source><translation>Valeur MIN non valide dans les intervalles de RATIO</translation></message></context>
<context><name>RatioTab</name><message><source>Invalid MAX value in the RATIO ranges</source><translation>Valeur MAX non valide dans les intervalles de RATIO</translation></message></context>
<context><name>RangeTab</name><message><source>Invalid MIN value in the ranges</source><translation>Valeur MIN non valide dans les intervalles</translation></message></context>
<context><name>RangeTab</name><message><source>Invalid MAX value in the ranges</source><translation>Valeur MAX non valide dans les intervalles</translation></message></context>
<context><name>FractionTab</name><message><source>Numerator</source><translation>Numérateur</translation></message></context>
<context><name>FractionTab</name><message><source>Denominator</source><translation>Dénominateur</translation></message></context>
<context><name>IndicatorTab</name><message><source>Numerator</source><translation>Numérateur</translation></message></context>
<context><name>IndicatorTab</name><message><source>Denominator</source><translation>Dénominateur</translation></message></context>
<context><name>IndicatorTab</name><message><source>Filter to select cases for the numerator</source><translation>Filtre pour sélectionner les cas du numérateur</translation></message></context>
<context><name>IndicatorTab</name><message><source>Filter to select cases for the denominator</source><translation>Filtre pour sélectionner les cas du dénominateur</translation></message></context>
<context><name>IndicatorTab</name><message><source>Expression in the [ %1 ] has to be informed.</source><translation>L'expression de [ %1 ] doit être indiquée.</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>DEFINE Assistant_</source><translation>Assistant DEFINE_</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Range</source><translation>Plage</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Define ranges</source><translation>Définir les plages</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Save Panel</source><translation>Panneau d'enregistrement</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Show the save panel</source><translation>Afficher le panneau d'enregistrement</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Define filter</source><translation>Définir le filtre</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Show the advanced panel</source><translation>Afficher le panneau avancé</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Show the documentation panel</source><translation>Afficher le panneau de documentation</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Variable must have a name</source><translation>La variable doit avoir un nom</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Invalid Entity</source><translation>Entité non valide</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>Entity to be processed in the [%1] panel is invalid</source><translation>L'entité à traiter dans le panneau [%1] n'est pas valide</translation></message></context>
<context><name>DefineAssistantWindow</name><message><source>No valid elements in the Range panel</source><translation>Aucun élément valide dans le panneau des plages</translation></message></context>
<context><name>SumTab</name><message><source>Variable to be Summed</source><translation>Variable à additionner</translation></message></context>
<context><name>SumTab</name><message><source>Invalid variable name [ %1 ] in the </source><translation>Nom de variable non valide [ %1 ] dans l'</translation></message></context>
<context><name>SumTab</name><message><source>expression</source><translation>expression</translation></message></context>
<context><name>SumTab</name><message><source>Invalid variable name [ %1 ]</source><translation>Nom de variable non valide [ %1 ]</translation></message></context>
<context><name>SumTab</name><message><source>It is expected a variable from entities under [ %1 ]</source><translation>Une variable des entités sous [ %1 ] est attendue</translation></message></context>
<context><name>SumTab</name><message><source>The variable does not be found</source><translation>La variable est introuvable</translation></message></context>
<context><name>SumTab</name><message><source>It is not possible to use variables type String</source><translation>Impossible d'utiliser des variables de type String</translation></message></context>
<context><name>AverageTab</name><message><source>Expression to Calculate the Average</source><translation>Expression pour calculer la moyenne</translation></message></context>
<context><name>MaximumTab</name><message><source>Expression to Calculate the Maximum</source><translation>Expression pour calculer le maximum</translation></message></context>
<context><name>MedianTab</name><message><source>Expression to Calculate the Median</source><translation>Expression pour calculer la médiane</translation></message></context>
<context><name>MinimumTab</name><message><source>Expression to Calculate the Minimum</source><translation>Expression pour calculer le minimum</translation></message></context>
<context><name>SampleTab</name><message><source>Random</source><translation>Aléatoire</translation></message></context>
<context><name>SampleTab</name><message><source>Systematic</source><translation>Systématique</translation></message></context>
<context><name>SampleTab</name><message><source>Sample Number</source><translation>Nombre de l'échantillon</translation></message></context>
<context><name>SampleTab</name><message><source>Sampling type (Random o Systematic)</source><translation>Type d'échantillonnage (aléatoire ou systématique)</translation></message></context>
<context><name>SampleTab</name><message><source>One of every X cases or random number between 1 to X</source><translation>Un cas sur X ou nombre aléatoire entre 1 et X</translation></message></context>
<context><name>SampleTab</name><message><source>Sample field should be numeric</source><translation>Le champ d'échantillon doit être numérique</translation></message></context>
<context><name>SampleTab</name><message><source>Sample Systematic needs a variable of type BOOL</source><translation>L'échantillon systématique exige une variable de type BOOL</translation></message></context>
<context><name>RecodeTab</name><message><source>Origen</source><translation>Origine</translation></message></context>
<context><name>RecodeTab</name><message><source>Variable to be recoded </source><translation>Variable à recoder </translation></message></context>
<context><name>RecodeTab</name><message><source>Set ELSE value</source><translation>Définir la valeur ELSE</translation></message></context>
<context><name>RecodeTab</name><message><source>Code for the ELSE clause</source><translation>Code de la clause ELSE</translation></message></context>
<context><name>RecodeTab</name><message><source>From</source><translation>De</translation></message></context>
<context><name>RecodeTab</name><message><source>To</source><translation>À</translation></message></context>
<context><name>RecodeTab</name><message><source>Code</source><translation>Code</translation></message></context>
<context><name>RecodeTab</name><message><source>No complete recode intervals were specified</source><translation>Aucun intervalle de recodage complet n'a été indiqué</translation></message></context>
<context><name>RecodeTab</name><message><source>Defined variable by a VORCODE statement should be of type INTEGER or BOOL</source><translation>La variable définie par un recodage doit être de type INTEGER ou BOOL</translation></message></context>
<context><name>RecodeTab</name><message><source>Invalid From value in the RECODE ranges</source><translation>Valeur De non valide dans les intervalles de RECODE</translation></message></context>
<context><name>RecodeTab</name><message><source>Invalid To value in the RECODE ranges</source><translation>Valeur À non valide dans les intervalles de RECODE</translation></message></context>
<context><name>RecodeTab</name><message><source>Invalid Code clause in the RECODE ranges</source><translation>Code non valide dans les intervalles de RECODE</translation></message></context>
<context><name>SwitchTab</name><message><source>Case</source><translation>Cas</translation></message></context>
<context><name>SwitchTab</name><message><source>Assign</source><translation>Affecter</translation></message></context>
<context><name>SwitchTab</name><message><source>Build a switch expression</source><translation>Construire une expression SWITCH</translation></message></context>
<context><name>SwitchTab</name><message><source>Code for ELSE value</source><translation>Code de la valeur ELSE</translation></message></context>
<context><name>SwitchTab</name><message><source>No valid elements in the SWITCH panel</source><translation>Aucun élément valide dans le panneau SWITCH</translation></message></context>
<context><name>SwitchTab</name><message><source>Invalid CASE clause in the SWITCH panel</source><translation>Clause CASE non valide dans le panneau SWITCH</translation></message></context>
<context><name>SwitchTab</name><message><source>Invalid ASSING clause in the SWITCH panel</source><translation>Clause ASSIGN non valide dans le panneau SWITCH</translation></message></context>
<context><name>SavePanelTab</name><message><source>Save variable</source><translation>Enregistrer la variable</translation></message></context>
<context><name>SavePanelTab</name><message><source>File Name</source><translation>Nom du fichier</translation></message></context>
<context><name>SavePanelTab</name><message><source>Overwrite</source><translation>Écraser</translation></message></context>
<context><name>SavePanelTab</name><message><source>Alias</source><translation>Alias</translation></message></context>
<context><name>SavePanelTab</name><message><source>Group</source><translation>Groupe</translation></message></context>
<context><name>SavePanelTab</name><message><source>Filename is empty</source><translation>Le nom du fichier est vide</translation></message></context>
<context><name>SavePanelTab</name><message><source>Save VorX data file </source><translation>Enregistrer le fichier de données VorX </translation></message></context>
<context><name>SavePanelTab</name><message><source>The variable cannot be saved into the database file [ %1 ]</source><translation>La variable ne peut pas être enregistrée dans le fichier de la base [ %1 ]</translation></message></context>
<context><name>SavePanelTab</name><message><source>The text [ %1 ] cannot be written in the command</source><translation>Le texte [ %1 ] ne peut pas être écrit dans la commande</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Frequency of </source><translation>Fréquence de </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Tool Bar</source><translation>Barre d'outils</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Table Specifications</source><translation>Spécifications du tableau</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Run Specifications</source><translation>Spécifications d'exécution</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Advanced Specifications</source><translation>Spécifications avancées</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Compile</source><translation>Compiler</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Compile (F5)</source><translation>Compiler (F5)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Run</source><translation>Exécuter</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Run (F9)</source><translation>Exécuter (F9)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>See request in programming language</source><translation>Voir la demande en langage de programmation</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Help</source><translation>Aide</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Distribution of</source><translation>Distribution de</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>DragDrop variables from the dictionary</source><translation>Glissez des variables depuis le dictionnaire</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete selected items</source><translation>Supprimer les éléments sélectionnés</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Move to the row variables</source><translation>Déplacer vers les variables de ligne</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Average of</source><translation>Moyenne de</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Move to the calculated variables</source><translation>Déplacer vers les variables calculées</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Move to the column variables</source><translation>Déplacer vers les variables de colonne</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Variable</source><translation>Variable</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Crossed with</source><translation>Croisée avec</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Show more specifications</source><translation>Afficher plus de spécifications</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Identification</source><translation>Identification</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Title         </source><translation>Titre         </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Optional title for the result</source><translation>Titre facultatif du résultat</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Area Selection</source><translation>Sélection des zones</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>File          </source><translation>Fichier       </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose one of the available selection files in the list</source><translation>Choisissez un des fichiers de sélection de la liste</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Geographic Selection File specification</source><translation>Supprimer la spécification du fichier de sélection géographique</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose the Geographic Selection File</source><translation>Choisir le fichier de sélection géographique</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Inline  </source><translation>En ligne</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose the entity to use as the INLINE selection</source><translation>Choisissez l'entité de la sélection INLINE</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Entity name and value, for a quick selection. Example COUNTRY6 </source><translation>Nom et valeur de l'entité, pour une sélection rapide. Exemple COUNTRY6 </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Areabreak</source><translation>Rupture par zones</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Results presented by geographical areas</source><translation>Résultats présentés par zones géographiques</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Areabreak specification</source><translation>Supprimer la spécification de rupture par zones</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Advanced</source><translation>Avancé</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Universal Filter</source><translation>Filtre universel</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Type the filter expression or use the expression builder </source><translation>Saisissez l'expression du filtre ou utilisez le générateur d'expressions </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the filter specification</source><translation>Supprimer la spécification du filtre</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Choose one of the available filters in the list</source><translation>Choisissez un des filtres de la liste</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Build the Filter expression</source><translation>Construire l'expression du filtre</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Weight and Tally</source><translation>Pondération et décompte</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>WEIGHT usage</source><translation>Utilisation de WEIGHT</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Overrides the weight usage setting in Preferences</source><translation>Remplace l'utilisation de la pondération des Préférences</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Overrides the weight usage setting in preference</source><translation>Remplace l'utilisation de la pondération des préférences</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Specific weight</source><translation>Pondération spécifique</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Auto weight</source><translation>Pondération automatique</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>No weight</source><translation>Sans pondération</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Type the weight expression or use the expression builder</source><translation>Saisissez l'expression de pondération ou utilisez le générateur d'expressions</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Build the Weight expression</source><translation>Construire l'expression de pondération</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Weight specification</source><translation>Supprimer la spécification de pondération</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Tally</source><translation>Décompte</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Use a specific tally</source><translation>Utiliser un décompte spécifique</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Type the tally expression or use the expression builder</source><translation>Saisissez l'expression de décompte ou utilisez le générateur d'expressions</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Build the Tally expression</source><translation>Construire l'expression de décompte</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Delete the Tally specification</source><translation>Supprimer la spécification de décompte</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>None</source><translation>Aucun</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>VorX Selection Files (*.json)</source><translation>Fichiers de sélection VorX (*.json)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>All Files (*)</source><translation>Tous les fichiers (*)</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>Error in INLINE Selection Code</source><translation>Erreur dans le code de la sélection INLINE</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>requires at least one variable</source><translation>demande au moins une variable</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Quick View</source><translation>Aperçu rapide</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Move variable Up in the list</source><translation>Monter la variable dans la liste</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Move variable Down in the list</source><translation>Descendre la variable dans la liste</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Delete Variable</source><translation>Supprimer la variable</translation></message></context>
<context><name>StsAreaContextMenu</name><message><source>Edit Variable</source><translation>Modifier la variable</translation></message></context>
<context><name>StsAreaList</name><message><source>Easy Table - Arealist</source><translation>Tableau facile - Liste des zones</translation></message></context>
<context><name>StsAreaList</name><message><source>Area List of</source><translation>Liste des zones de</translation></message></context>
<context><name>StsAreaList</name><message><source>Arealist of </source><translation>Liste des zones de </translation></message></context>
<context><name>StsAreaList</name><message><source>Output Level</source><translation>Niveau de sortie</translation></message></context>
<context><name>StsAreaList</name><message><source>Clean the variable list</source><translation>Vider la liste des variables</translation></message></context>
<context><name>StsAreaList</name><message><source>Move the item up in the list</source><translation>Monter l'élément dans la liste</translation></message></context>
<context><name>StsAreaList</name><message><source>Move the item down in the list</source><translation>Descendre l'élément dans la liste</translation></message></context>
<context><name>StsAreaList</name><message><source>Please, only variables belonging to the view level entity or above could be viewed</source><translation>Seules les variables de l'entité du niveau de vue ou des entités supérieures peuvent être vues</translation></message></context>
<context><name>StsAreaList</name><message><source>The output level %1 is no entity of the open dictionary</source><translation>Le niveau de sortie %1 n'est pas une entité du dictionnaire ouvert</translation></message></context>
<context><name>StsAverage</name><message><source>Easy Table - Average</source><translation>Tableau facile - Moyenne</translation></message></context>
<context><name>StsAverage</name><message><source>Average of</source><translation>Moyenne de</translation></message></context>
<context><name>StsAverage</name><message><source>Average of </source><translation>Moyenne de </translation></message></context>
<context><name>StsAverage</name><message><source>requires at least one variable to be calculated</source><translation>demande au moins une variable à calculer</translation></message></context>
<context><name>StsAverage</name><message><source>requires at least one row variable if a column variable is used</source><translation>demande au moins une variable de ligne si une variable de colonne est utilisée</translation></message></context>
<context><name>StsContextMenu</name><message><source>Quick View</source><translation>Aperçu rapide</translation></message></context>
<context><name>StsContextMenu</name><message><source>Move variable Up in the list</source><translation>Monter la variable dans la liste</translation></message></context>
<context><name>StsContextMenu</name><message><source>Move variable Down in the list</source><translation>Descendre la variable dans la liste</translation></message></context>
<context><name>StsContextMenu</name><message><source>Cut</source><translation>Couper</translation></message></context>
<context><name>StsContextMenu</name><message><source>Paste</source><translation>Coller</translation></message></context>
<context><name>StsContextMenu</name><message><source>Delete Variable</source><translation>Supprimer la variable</translation></message></context>
<context><name>StsCount</name><message><source>Easy Table - Count</source><translation>Tableau facile - Comptage</translation></message></context>
<context><name>StsCount</name><message><source>Counting of Elements</source><translation>Comptage des éléments</translation></message></context>
<context><name>StsCount</name><message><source>Count of </source><translation>Comptage de </translation></message></context>
<context><name>StsCount</name><message><source>Sort</source><translation>Tri</translation></message></context>
<context><name>StsCount</name><message><source>Natural Order</source><translation>Ordre naturel</translation></message></context>
<context><name>StsCount</name><message><source>Ascending</source><translation>Croissant</translation></message></context>
<context><name>StsCount</name><message><source>Descending</source><translation>Décroissant</translation></message></context>
<context><name>StsCount</name><message><source>At least one entity should exist in the list to execute the Count</source><translation>La liste doit contenir au moins une entité pour exécuter le comptage</translation></message></context>
<context><name>StsCountContextMenu</name><message><source>Move variable Up in the list</source><translation>Monter la variable dans la liste</translation></message></context>
<context><name>StsCountContextMenu</name><message><source>Move variable Down in the list</source><translation>Descendre la variable dans la liste</translation></message></context>
<context><name>StsCountContextMenu</name><message><source>Delete Variable</source><translation>Supprimer la variable</translation></message></context>
<context><name>StsCrossTab</name><message><source>Easy Table - Cross Tab</source><translation>Tableau facile - Tableau croisé</translation></message></context>
<context><name>StsCrossTab</name><message><source>Crosstab of </source><translation>Tableau croisé de </translation></message></context>
<context><name>StsCrossTab</name><message><source>requires at least one row variable</source><translation>demande au moins une variable de ligne</translation></message></context>
<context><name>StsCrossTab</name><message><source>requires at least one column variable</source><translation>demande au moins une variable de colonne</translation></message></context>
<context><name>StsFrequencies</name><message><source>Easy Table - Frequency</source><translation>Tableau facile - Fréquence</translation></message></context>
<context><name>StsMaximum</name><message><source>Easy Table - Maximum</source><translation>Tableau facile - Maximum</translation></message></context>
<context><name>StsMaximum</name><message><source>Maximum of</source><translation>Maximum de</translation></message></context>
<context><name>StsMaximum</name><message><source>Maximum of </source><translation>Maximum de </translation></message></context>
<context><name>StsMedian</name><message><source>Easy Table - Median</source><translation>Tableau facile - Médiane</translation></message></context>
<context><name>StsMedian</name><message><source>Median of</source><translation>Médiane de</translation></message></context>
<context><name>StsMedian</name><message><source>Median of </source><translation>Médiane de </translation></message></context>
<context><name>StsMinimum</name><message><source>Easy Table - Minimum</source><translation>Tableau facile - Minimum</translation></message></context>
<context><name>StsMinimum</name><message><source>Minimum of</source><translation>Minimum de</translation></message></context>
<context><name>StsMinimum</name><message><source>Minimum of </source><translation>Minimum de </translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>The %1 cannot hold a double quote, a line break or a final backslash</source><translation>Le %1 ne peut contenir ni guillemet double, ni saut de ligne, ni barre oblique inverse finale</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>inline selection code</source><translation>code de la sélection en ligne</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>selection file name</source><translation>nom du fichier de sélection</translation></message></context>
<context><name>StatisticsGuiBasis</name><message><source>title</source><translation>titre</translation></message></context>
<context><name>StsStatistics</name><message><source>Easy Table - Statistics</source><translation>Tableau facile - Statistiques</translation></message></context>
<context><name>StsStatistics</name><message><source>Statistics of </source><translation>Statistiques de </translation></message></context>
<context><name>StsView</name><message><source>Easy Table - View</source><translation>Tableau facile - Vue</translation></message></context>
<context><name>StsView</name><message><source>View</source><translation>Vue</translation></message></context>
<context><name>StsView</name><message><source>View of </source><translation>Vue de </translation></message></context>
<context><name>StsViewTableModel</name><message><source>Please, only variables belonging to the view level entity or above could be viewed</source><translation>Seules les variables de l'entité du niveau de vue ou des entités supérieures peuvent être vues</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>TABLE Assistant_</source><translation>Assistant TABLE_</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Filter</source><translation>Filtre</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Define filter</source><translation>Définir le filtre</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Presentation</source><translation>Présentation</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Set Presentation for the Table</source><translation>Définir la présentation du tableau</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Styles</source><translation>Styles</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Set Styles for the Table</source><translation>Définir les styles du tableau</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Save</source><translation>Enregistrer</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>Set Save for the Table</source><translation>Définir l'enregistrement du tableau</translation></message></context>
<context><name>TableAssistantWindow</name><message><source>The text [ %1 ] cannot be written between double quotes</source><translation>Le texte [ %1 ] ne peut pas être écrit entre guillemets doubles</translation></message></context>
<context><name>TableCentralWidget</name><message><source>Table</source><translation>Tableau</translation></message></context>
<context><name>TableCentralWidget</name><message><source>New variable name</source><translation>Nom de la nouvelle variable</translation></message></context>
<context><name>TableCentralWidget</name><message><source>As</source><translation>Comme</translation></message></context>
<context><name>TableCentralWidget</name><message><source>Define scheme</source><translation>Schéma de définition</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Variables</source><translation>Variables</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Clear the selected variables</source><translation>Effacer les variables sélectionnées</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>DragDrop variables from the Dictionary or the Command Editor</source><translation>Glissez des variables depuis le dictionnaire ou l'éditeur de commandes</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Weight</source><translation>Pondération</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Tally</source><translation>Décompte</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Clear the weight expression</source><translation>Effacer l'expression de pondération</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Write the weight expression or use the button to build one</source><translation>Écrivez l'expression de pondération ou utilisez le bouton pour la construire</translation></message></context>
<context><name>CommonFunctionTab</name><message><source>Table requires at least one variable in the Variable list</source><translation>Le tableau exige au moins une variable dans la liste des variables</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Output Level</source><translation>Niveau de sortie</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Remove the selected element from the list</source><translation>Retirer l'élément sélectionné de la liste</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Clear all elements in the list</source><translation>Effacer tous les éléments de la liste</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Move the item up in the list</source><translation>Monter l'élément dans la liste</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Move the item down in the list</source><translation>Descendre l'élément dans la liste</translation></message></context>
<context><name>AreaListTableTab</name><message><source>DragDrop variables from the Dictionary or the Command Editor</source><translation>Glissez des variables depuis le dictionnaire ou l'éditeur de commandes</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Sort Specifications</source><translation>Spécifications de tri</translation></message></context>
<context><name>AreaListTableTab</name><message><source>Define scheme</source><translation>Schéma de définition</translation></message></context>
<context><name>AreaListTableTab</name><message><source>There should have at least one element in the arealist</source><translation>Il doit y avoir au moins un élément dans l'arealist</translation></message></context>
<context><name>ViewTableTab</name><message><source>View Level</source><translation>Niveau de la vue</translation></message></context>
<context><name>ViewTableTab</name><message><source>Define the Entity for the View</source><translation>Définissez l'entité de la vue</translation></message></context>
<context><name>ViewTableTab</name><message><source>Variables</source><translation>Variables</translation></message></context>
<context><name>ViewTableTab</name><message><source>Clear the variables list</source><translation>Effacer la liste des variables</translation></message></context>
<context><name>ViewTableTab</name><message><source>DragDrop variables from the Dictionary or the Command Editor</source><translation>Glissez des variables depuis le dictionnaire ou l'éditeur de commandes</translation></message></context>
<context><name>ViewTableTab</name><message><source>Table requires at least one variable in the Variable list</source><translation>Le tableau exige au moins une variable dans la liste des variables</translation></message></context>
<context><name>TableListTableTab</name><message><source>Add a new item in the list</source><translation>Ajouter un nouvel élément à la liste</translation></message></context>
<context><name>TableListTableTab</name><message><source>Remove the selected item from the list</source><translation>Retirer l'élément sélectionné de la liste</translation></message></context>
<context><name>TableListTableTab</name><message><source>Clear all items in the list</source><translation>Effacer tous les éléments de la liste</translation></message></context>
<context><name>TableListTableTab</name><message><source>Move the item up in the list</source><translation>Monter l'élément dans la liste</translation></message></context>
<context><name>TableListTableTab</name><message><source>Move the item down in the list</source><translation>Descendre l'élément dans la liste</translation></message></context>
<context><name>TableListTableTab</name><message><source>Drag the tables you want to list from the Command Editor</source><translation>Glissez depuis l'éditeur de commandes les tableaux à lister</translation></message></context>
<context><name>TableListTableTab</name><message><source>Tables</source><translation>Tableaux</translation></message></context>
<context><name>TableListTableTab</name><message><source>There should have at least one element in the table list.</source><translation>Il doit y avoir au moins un élément dans la liste des tableaux.</translation></message></context>
<context><name>TabOpTab</name><message><source>Table Expression</source><translation>Expression de tableaux</translation></message></context>
<context><name>TabOpTab</name><message><source>Build a table expression</source><translation>Construire une expression de tableaux</translation></message></context>
<context><name>TabOpTab</name><message><source>Clear the table expression</source><translation>Effacer l'expression de tableaux</translation></message></context>
<context><name>TabOpTab</name><message><source>Write the table expression or use the button to build one</source><translation>Écrivez l'expression de tableaux ou utilisez le bouton pour la construire</translation></message></context>
<context><name>PresentationTab</name><message><source>Table Title</source><translation>Titre du tableau</translation></message></context>
<context><name>PresentationTab</name><message><source>Optional title to be shown in the output</source><translation>Titre facultatif affiché dans la sortie</translation></message></context>
<context><name>PresentationTab</name><message><source>Clear table title</source><translation>Effacer le titre du tableau</translation></message></context>
<context><name>PresentationTab</name><message><source>Decimals</source><translation>Décimales</translation></message></context>
<context><name>SaveTab</name><message><source>Save Table</source><translation>Enregistrer le tableau</translation></message></context>
<context><name>SaveTab</name><message><source>Mark to save the table in an output file</source><translation>Cochez pour enregistrer le tableau dans un fichier de sortie</translation></message></context>
<context><name>SaveTab</name><message><source>Choose the output file type for the table</source><translation>Choisissez le type de fichier de sortie du tableau</translation></message></context>
<context><name>SaveTab</name><message><source>Search for Output Filename</source><translation>Rechercher le nom du fichier de sortie</translation></message></context>
<context><name>SaveTab</name><message><source>Clear the table filename field</source><translation>Effacer le champ du nom de fichier du tableau</translation></message></context>
<context><name>SaveTab</name><message><source>Overwrite</source><translation>Écraser</translation></message></context>
<context><name>SaveTab</name><message><source>Overwrite the Output File</source><translation>Écraser le fichier de sortie</translation></message></context>
<context><name>SaveTab</name><message><source>Save Graph</source><translation>Enregistrer le graphique</translation></message></context>
<context><name>SaveTab</name><message><source>Mark to save the graph in an output file</source><translation>Cochez pour enregistrer le graphique dans un fichier de sortie</translation></message></context>
<context><name>SaveTab</name><message><source>Choose the output file for the graph</source><translation>Choisissez le fichier de sortie du graphique</translation></message></context>
<context><name>SaveTab</name><message><source>Name for the output graph file</source><translation>Nom du fichier de sortie du graphique</translation></message></context>
<context><name>SaveTab</name><message><source>Clear the graph filename field</source><translation>Effacer le champ du nom de fichier du graphique</translation></message></context>
<context><name>SaveTab</name><message><source>Choose the output graph format </source><translation>Choisissez le format du graphique de sortie </translation></message></context>
<context><name>SaveTab</name><message><source>File Type</source><translation>Type de fichier</translation></message></context>
<context><name>SaveTab</name><message><source>File Name</source><translation>Nom du fichier</translation></message></context>
<context><name>SaveTab</name><message><source>Graph format</source><translation>Format du graphique</translation></message></context>
<context><name>SaveTab</name><message><source>Table filename must be informed</source><translation>Le nom du fichier du tableau doit être indiqué</translation></message></context>
<context><name>SaveTab</name><message><source>Graph filename must be informed</source><translation>Le nom du fichier du graphique doit être indiqué</translation></message></context>
<context><name>SaveTab</name><message><source>Output data file </source><translation>Fichier de données de sortie </translation></message></context>
<context><name>SaveTab</name><message><source>Output graph file </source><translation>Fichier du graphique de sortie </translation></message></context>
<context><name>SaveTab</name><message><source>Excel files (*.xlsx);;All files (*)</source><translation>Fichiers Excel (*.xlsx);;Tous les fichiers (*)</translation></message></context>
<context><name>SaveTab</name><message><source>Bitmap files (*.bmp);;Enhanced meta files (*.emf);;Windows meta files (*.wmf);;All files (*.*)</source><translation>Fichiers bitmap (*.bmp);;Métafichiers améliorés (*.emf);;Métafichiers Windows (*.wmf);;Tous les fichiers (*.*)</translation></message></context>
<context><name>StylesTab</name><message><source>Table</source><translation>Tableau</translation></message></context>
<context><name>StylesTab</name><message><source>Graph</source><translation>Graphique</translation></message></context>
<context><name>StylesTab</name><message><source>Map</source><translation>Carte</translation></message></context>
<context><name>StylesTab</name><message><source>Choose a table style file</source><translation>Choisissez un fichier de style de tableau</translation></message></context>
<context><name>StylesTab</name><message><source>Choose a graph style file</source><translation>Choisissez un fichier de style de graphique</translation></message></context>
<context><name>StylesTab</name><message><source>Choose a map style file</source><translation>Choisissez un fichier de style de carte</translation></message></context>
<context><name>StylesTab</name><message><source>Composition file to be used as the table style</source><translation>Fichier de composition à utiliser comme style du tableau</translation></message></context>
<context><name>StylesTab</name><message><source>Composition file to be used as the graph style for the table graph</source><translation>Fichier de composition à utiliser comme style du graphique du tableau</translation></message></context>
<context><name>StylesTab</name><message><source>Composition file to be used as the map style for the table map</source><translation>Fichier de composition à utiliser comme style de la carte du tableau</translation></message></context>
</TS>
