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
</TS>
