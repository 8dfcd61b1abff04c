<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AdminGeneralPage</name>
    <message>
        <source>Output Directory</source>
        <translation>Dossier de sortie</translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Taille par défaut</translation>
    </message>
    <message>
        <source>Default size for a string variable if it was not informed</source>
        <translation>Taille par défaut d&apos;une variable texte non renseignée</translation>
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
        <source>Maximum lookup entries</source>
        <translation>Nombre maximal d&apos;entrées de la table de correspondance</translation>
    </message>
    <message>
        <source>Maximum number of cases in the lookup file to use the fast load</source>
        <translation>Nombre maximal de cas du fichier de correspondance pour le chargement rapide</translation>
    </message>
</context>
<context>
    <name>AppProperties</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Discard any changes, if any, and return to the main form</source>
        <translation>Abandonner les éventuelles modifications et revenir à la fenêtre principale</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>DataSet Properties</source>
        <translation>Propriétés du jeu de données</translation>
    </message>
    <message>
        <source>CSV File Properties</source>
        <translation>Propriétés du fichier CSV</translation>
    </message>
</context>
<context>
    <name>AppendWindow</name>
    <message>
        <source>Append Database</source>
        <translation>Ajouter une base de données</translation>
    </message>
    <message>
        <source>First database</source>
        <translation>Première base de données</translation>
    </message>
    <message>
        <source>Second database</source>
        <translation>Deuxième base de données</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Ouvrir une base de données</translation>
    </message>
    <message>
        <source>Dictionary must be .vxdb</source>
        <translation>Le dictionnaire doit être .vxdb</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Append tool</source>
        <translation>Outil d&apos;ajout</translation>
    </message>
    <message>
        <source>Append complete</source>
        <translation>Ajout terminé</translation>
    </message>
    <message>
        <source>database 1</source>
        <translation>base de données 1</translation>
    </message>
    <message>
        <source>database 2</source>
        <translation>base de données 2</translation>
    </message>
</context>
<context>
    <name>BaseReport</name>
    <message>
        <source>This window writes no report: %1</source>
        <translation>Cette fenêtre n&apos;écrit aucun rapport : %1</translation>
    </message>
</context>
<context>
    <name>BaseTab</name>
    <message>
        <source>The sum of the length of the field with the relative position is greater than the length of the variable.</source>
        <translation>La somme de la longueur du champ et de la position relative dépasse la longueur de la variable.</translation>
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
        <translation>Annuler</translation>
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
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>ConsolidateWindow</name>
    <message>
        <source>Consolidate Database</source>
        <translation>Consolider une base de données</translation>
    </message>
    <message>
        <source>Consolidate progress</source>
        <translation>Progression de la consolidation</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Consolidate tool</source>
        <translation>Outil de consolidation</translation>
    </message>
    <message>
        <source>Consolidate complete</source>
        <translation>Consolidation terminée</translation>
    </message>
</context>
<context>
    <name>ConversionReportTable</name>
    <message>
        <source>Conversion Report</source>
        <translation>Rapport de conversion</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entité</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Cas</translation>
    </message>
</context>
<context>
    <name>ConvertDadaToJson</name>
    <message>
        <source>Old BDD Vor7</source>
        <translation>Ancienne base Vor7</translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation>Nouvelle base VorX</translation>
    </message>
    <message>
        <source>Database Dictionary Vor7 File for input</source>
        <translation>Fichier de dictionnaire Vor7 en entrée</translation>
    </message>
    <message>
        <source>BDD Vor7 files </source>
        <translation>Fichiers de base Vor7 </translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Start convertion</source>
        <translation>Lancer la conversion</translation>
    </message>
</context>
<context>
    <name>ConvertDadaToWip</name>
    <message>
        <source>Return new Create schema </source>
        <translation>Retour du nouveau schéma de création </translation>
    </message>
    <message>
        <source>Old </source>
        <translation>Ancien </translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for input</source>
        <translation>Chercher un fichier de schéma de création Vor7 en entrée</translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation>Fichiers DadA de Vor7 </translation>
    </message>
    <message>
        <source>Look for a V+TB Create Schema File for output</source>
        <translation>Chercher un fichier de schéma de création V+TB en sortie</translation>
    </message>
    <message>
        <source>V + TB WIP files </source>
        <translation>Fichiers WIP de V + TB </translation>
    </message>
</context>
<context>
    <name>ConvertDdfToDcf</name>
    <message>
        <source>Tarvel data dictionary </source>
        <translation>Dictionnaire de données Tarvel </translation>
    </message>
    <message>
        <source>CSPro layout</source>
        <translation>Disposition CSPro</translation>
    </message>
    <message>
        <source>Look for a V + TB DDF File for input</source>
        <translation>Chercher un fichier DDF de V + TB en entrée</translation>
    </message>
    <message>
        <source>V + TB DDF files </source>
        <translation>Fichiers DDF de V + TB </translation>
    </message>
    <message>
        <source>Look for a CsPro DCF File for output</source>
        <translation>Chercher un fichier DCF de CsPro en sortie</translation>
    </message>
    <message>
        <source>CsPro DCF Files </source>
        <translation>Fichiers DCF de CsPro </translation>
    </message>
</context>
<context>
    <name>ConvertDicToDicx</name>
    <message>
        <source>Old dictionary</source>
        <translation>Ancien dictionnaire</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Nouveau dictionnaire</translation>
    </message>
    <message>
        <source>Look for a V + TB Database Dictionary File for input</source>
        <translation>Chercher un fichier de dictionnaire V + TB en entrée</translation>
    </message>
    <message>
        <source>V + TB DIC files </source>
        <translation>Fichiers DIC de V + TB </translation>
    </message>
    <message>
        <source>Look for a Vor7 Database Dictionary File for output</source>
        <translation>Chercher un fichier de dictionnaire Vor7 en sortie</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Fichiers DicX de Vor7 </translation>
    </message>
</context>
<context>
    <name>ConvertDicxToDada</name>
    <message>
        <source>Dictionary </source>
        <translation>Dictionnaire </translation>
    </message>
    <message>
        <source>Generation Schema </source>
        <translation>Schéma de génération </translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation>Chercher un fichier de dictionnaire Vor7 en entrée</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Fichiers DicX de Vor7 </translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for output</source>
        <translation>Chercher un fichier de schéma de création Vor7 en sortie</translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation>Fichiers DadA de Vor7 </translation>
    </message>
</context>
<context>
    <name>ConvertDicxToDic</name>
    <message>
        <source>Return new dictionary </source>
        <translation>Retour du nouveau dictionnaire </translation>
    </message>
    <message>
        <source>Old format </source>
        <translation>Ancien format </translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation>Chercher un fichier de dictionnaire Vor7 en entrée</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Fichiers DicX de Vor7 </translation>
    </message>
    <message>
        <source>Look for a V+TB Dictionary File for output</source>
        <translation>Chercher un fichier de dictionnaire V+TB en sortie</translation>
    </message>
    <message>
        <source>V + TB DIC files </source>
        <translation>Fichiers DIC de V + TB </translation>
    </message>
</context>
<context>
    <name>ConvertDicxToVxdb</name>
    <message>
        <source>Old BDD Vor7</source>
        <translation>Ancienne base Vor7</translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation>Nouvelle base VorX</translation>
    </message>
    <message>
        <source>Database Dictionary Vor7 File for input</source>
        <translation>Fichier de dictionnaire Vor7 en entrée</translation>
    </message>
    <message>
        <source>BDD Vor7 files </source>
        <translation>Fichiers de base Vor7 </translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Convertion progress</source>
        <translation>Progression de la conversion</translation>
    </message>
    <message>
        <source>Input  database: %1</source>
        <translation>Base de données en entrée : %1</translation>
    </message>
    <message>
        <source>Output  database: %1</source>
        <translation>Base de données en sortie : %1</translation>
    </message>
</context>
<context>
    <name>ConvertDicxToWxp</name>
    <message>
        <source>Return new dictionary </source>
        <translation>Retour du nouveau dictionnaire </translation>
    </message>
    <message>
        <source>Old ASCII format </source>
        <translation>Ancien format ASCII </translation>
    </message>
    <message>
        <source>Look for a Vor7 Dictionary File for input</source>
        <translation>Chercher un fichier de dictionnaire Vor7 en entrée</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Fichiers DicX de Vor7 </translation>
    </message>
    <message>
        <source>Look for a V+TB Dictionary File in Ascii format for output</source>
        <translation>Chercher un fichier de dictionnaire V+TB au format ASCII en sortie</translation>
    </message>
    <message>
        <source>V+TB WXP files </source>
        <translation>Fichiers WXP de V+TB </translation>
    </message>
</context>
<context>
    <name>ConvertWindow</name>
    <message>
        <source>Convert Database</source>
        <translation>Convertir une base de données</translation>
    </message>
    <message>
        <source>Generate SDC</source>
        <translation>Générer le contrôle de divulgation</translation>
    </message>
    <message>
        <source>Dictionary must be .dicx</source>
        <translation>Le dictionnaire doit être .dicx</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel convertion?</source>
        <translation>Annuler la conversion ?</translation>
    </message>
    <message>
        <source>Convert progress</source>
        <translation>Progression de la conversion</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Convert complete</source>
        <translation>Conversion terminée</translation>
    </message>
</context>
<context>
    <name>ConvertWipToDada</name>
    <message>
        <source>Old Create schema </source>
        <translation>Ancien schéma de création </translation>
    </message>
    <message>
        <source>New </source>
        <translation>Nouveau </translation>
    </message>
    <message>
        <source>Look for a V + TB Create Schema File for input</source>
        <translation>Chercher un fichier de schéma de création V + TB en entrée</translation>
    </message>
    <message>
        <source>V + TB WIP files </source>
        <translation>Fichiers WIP de V + TB </translation>
    </message>
    <message>
        <source>Look for a Vor7 Create Schema File for output</source>
        <translation>Chercher un fichier de schéma de création Vor7 en sortie</translation>
    </message>
    <message>
        <source>Vor7 DadA files </source>
        <translation>Fichiers DadA de Vor7 </translation>
    </message>
</context>
<context>
    <name>ConvertWpxToDicx</name>
    <message>
        <source>Old ASCII dictionary</source>
        <translation>Ancien dictionnaire ASCII</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Nouveau dictionnaire</translation>
    </message>
    <message>
        <source>Look for a V + TB Dictionary File in Ascii format for input</source>
        <translation>Chercher un fichier de dictionnaire V + TB au format ASCII en entrée</translation>
    </message>
    <message>
        <source>V + TB WXP files </source>
        <translation>Fichiers WXP de V + TB </translation>
    </message>
    <message>
        <source>Look for a Vor7 Database Dictionary File for output</source>
        <translation>Chercher un fichier de dictionnaire Vor7 en sortie</translation>
    </message>
    <message>
        <source>Vor7 DicX files </source>
        <translation>Fichiers DicX de Vor7 </translation>
    </message>
</context>
<context>
    <name>CreationFailure</name>
    <message>
        <source>The database was not created.</source>
        <translation>La base de données n&apos;a pas été créée.</translation>
    </message>
    <message>
        <source>The database %1 was not created.</source>
        <translation>La base de données %1 n&apos;a pas été créée.</translation>
    </message>
    <message>
        <source>The project file %1 could not be read as a dictionary: %2

Save the project again, or correct the entity or variable named above in the dictionary window, then run the creation again. No database was written.</source>
        <translation>Le fichier de projet %1 n&apos;a pas pu être lu comme dictionnaire : %2

Enregistrez de nouveau le projet, ou corrigez l&apos;entité ou la variable nommée ci-dessus dans la fenêtre du dictionnaire, puis relancez la création. Aucune base de données n&apos;a été écrite.</translation>
    </message>
    <message>
        <source>Creating it from the source data %1 failed: %2

Correct the source data, or the record and variable named above in the project&apos;s dictionary, then run the creation again. No database was written, and an earlier database of that name was left as it was.</source>
        <translation>Sa création à partir des données source %1 a échoué : %2

Corrigez les données source, ou l&apos;enregistrement et la variable nommés ci-dessus dans le dictionnaire du projet, puis relancez la création. Aucune base de données n&apos;a été écrite, et une base antérieure du même nom est restée telle quelle.</translation>
    </message>
    <message>
        <source>The creation of the database was cancelled.</source>
        <translation>La création de la base de données a été annulée.</translation>
    </message>
    <message>
        <source>The creation of the database %1 was cancelled.</source>
        <translation>La création de la base de données %1 a été annulée.</translation>
    </message>
    <message>
        <source>No database was written, and an earlier database of that name was left as it was.</source>
        <translation>Aucune base de données n&apos;a été écrite, et une base antérieure du même nom est restée telle quelle.</translation>
    </message>
    <message>
        <source>Database creation</source>
        <translation>Création de la base de données</translation>
    </message>
</context>
<context>
    <name>CreationProgress</name>
    <message>
        <source>Creating the database...</source>
        <translation>Création de la base de données...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Time Expected:%1 s - Time Elapsed:%2 s</source>
        <translation>Temps prévu : %1 s - Temps écoulé : %2 s</translation>
    </message>
</context>
<context>
    <name>CreationReportTexts</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Created successfully</source>
        <translation>Créée avec succès</translation>
    </message>
    <message>
        <source>Creation report saved in</source>
        <translation>Rapport de création enregistré dans</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Entity/Variable</source>
        <translation>Entité/Variable</translation>
    </message>
    <message>
        <source>Registers/Valid values</source>
        <translation>Enregistrements/Valeurs valides</translation>
    </message>
    <message>
        <source>No apply</source>
        <translation>Sans objet</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalide</translation>
    </message>
    <message>
        <source>Pointer/Data File/Filter</source>
        <translation>Pointeur/Fichier de données/Filtre</translation>
    </message>
    <message>
        <source>Source data dictionary</source>
        <translation>Dictionnaire des données source</translation>
    </message>
    <message>
        <source>Source data</source>
        <translation>Données source</translation>
    </message>
    <message>
        <source>VorX creation project</source>
        <translation>Projet de création VorX</translation>
    </message>
    <message>
        <source>VorX database folder</source>
        <translation>Dossier de la base de données VorX</translation>
    </message>
    <message>
        <source>VorX project</source>
        <translation>Projet VorX</translation>
    </message>
    <message>
        <source>VorX dictionary</source>
        <translation>Dictionnaire VorX</translation>
    </message>
    <message>
        <source>VorX database file</source>
        <translation>Fichier de la base de données VorX</translation>
    </message>
    <message>
        <source>&lt;virtual&gt;</source>
        <translation>&lt;virtuelle&gt;</translation>
    </message>
</context>
<context>
    <name>CsProsetproperties</name>
    <message>
        <source>Record Types</source>
        <translation>Types d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Record type position in the input file</source>
        <translation>Position du type d&apos;enregistrement dans le fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Record type length</source>
        <translation>Longueur du type d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Record type value for this record</source>
        <translation>Valeur du type d&apos;enregistrement de cet enregistrement</translation>
    </message>
    <message>
        <source>Record types list</source>
        <translation>Liste des types d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
</context>
<context>
    <name>Csvsetproperties</name>
    <message>
        <source>Data File</source>
        <translation>Fichier de données</translation>
    </message>
    <message>
        <source>CSV Separator File</source>
        <translation>Séparateur du fichier CSV</translation>
    </message>
    <message>
        <source>Define the separator character for the csv generation</source>
        <translation>Définissez le caractère séparateur du fichier csv</translation>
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
        <source>Load Fields</source>
        <translation>Charger les champs</translation>
    </message>
    <message>
        <source>Has Header</source>
        <translation>Avec en-tête</translation>
    </message>
    <message>
        <source>Source file has a header record with the files names</source>
        <translation>Le fichier source a une ligne d&apos;en-tête avec les noms des champs</translation>
    </message>
    <message>
        <source>Load from Datafile</source>
        <translation>Charger depuis le fichier de données</translation>
    </message>
    <message>
        <source>Load the list from the header in the data file</source>
        <translation>Charger la liste depuis l&apos;en-tête du fichier de données</translation>
    </message>
    <message>
        <source>Load from External</source>
        <translation>Charger depuis un fichier externe</translation>
    </message>
    <message>
        <source>Load the list from a text file with one line for each file name</source>
        <translation>Charger la liste depuis un fichier texte, un nom par ligne</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>CSV Fields</source>
        <translation>Champs CSV</translation>
    </message>
    <message>
        <source>Use the right button to see the popup menu features</source>
        <translation>Utilisez le bouton droit pour voir le menu contextuel</translation>
    </message>
    <message>
        <source>Add fields one by one to the list</source>
        <translation>Ajouter les champs un par un à la liste</translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to move them down</source>
        <translation>Cochez un ou plusieurs champs de la liste pour les descendre</translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to move them up</source>
        <translation>Cochez un ou plusieurs champs de la liste pour les monter</translation>
    </message>
    <message>
        <source>Mark one o more fields in the list to deletem them</source>
        <translation>Cochez un ou plusieurs champs de la liste pour les supprimer</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>CSV files without a header line cannot be used to create a database: the column names are read from the first line.</source>
        <translation>Les fichiers CSV sans ligne d&apos;en-tête ne peuvent pas servir à créer une base de données : les noms des colonnes sont lus sur la première ligne.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Data file field must be informed</source>
        <translation>Le fichier de données doit être indiqué</translation>
    </message>
    <message>
        <source>The Data file [ %1 ] is not found</source>
        <translation>Le fichier de données [ %1 ] est introuvable</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Erase all fields from the list?
</source>
        <translation>Effacer tous les champs de la liste ?
</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DataSetPropertiesContextMenu</name>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Show referred fields</source>
        <translation>Afficher les champs référencés</translation>
    </message>
    <message>
        <source>Show non referred fields</source>
        <translation>Afficher les champs non référencés</translation>
    </message>
    <message>
        <source>Check values</source>
        <translation>Vérifier les valeurs</translation>
    </message>
    <message>
        <source>Check maximum</source>
        <translation>Vérifier le maximum</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Refered fields: </source>
        <translation>Champs référencés : </translation>
    </message>
    <message>
        <source>NO refered fields: </source>
        <translation>Champs NON référencés : </translation>
    </message>
</context>
<context>
    <name>DataSetToolBar</name>
    <message>
        <source>Lookup Table Properties</source>
        <translation>Propriétés de la table de correspondance</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Please load a dictionary.</source>
        <translation>Veuillez charger un dictionnaire.</translation>
    </message>
    <message>
        <source>Spss - Please load a dictionary.</source>
        <translation>Spss - Veuillez charger un dictionnaire.</translation>
    </message>
    <message>
        <source>CsPro - Please load a dictionary.</source>
        <translation>CsPro - Veuillez charger un dictionnaire.</translation>
    </message>
    <message>
        <source>Csv - Please load a dictionary.</source>
        <translation>Csv - Veuillez charger un dictionnaire.</translation>
    </message>
    <message>
        <source>Stata - Please load a dictionary.</source>
        <translation>Stata - Veuillez charger un dictionnaire.</translation>
    </message>
    <message>
        <source>SPSS Files (*.sav)</source>
        <translation>Fichiers SPSS (*.sav)</translation>
    </message>
    <message>
        <source>Dictionary Files (*.dcf)</source>
        <translation>Fichiers de dictionnaire (*.dcf)</translation>
    </message>
    <message>
        <source>STATA Files (*.dta)</source>
        <translation>Fichiers STATA (*.dta)</translation>
    </message>
</context>
<context>
    <name>DataSetType</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Input file format (display only)</source>
        <translation>Format du fichier d&apos;entrée (affichage seulement)</translation>
    </message>
</context>
<context>
    <name>DataSourceLayout</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file is not of the appropriate type or has no fields.</source>
        <translation>Le fichier n&apos;est pas du type attendu ou n&apos;a aucun champ.</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Source de données</translation>
    </message>
    <message>
        <source>The data source could not be opened.</source>
        <translation>La source de données n&apos;a pas pu être ouverte.</translation>
    </message>
</context>
<context>
    <name>DataSourceVariableTab</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Relative position</source>
        <translation>Position relative</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>DatabaseToolWindow</name>
    <message>
        <source>Execution</source>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Charger un schéma</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Enregistrer le schéma</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Pivot Entity</source>
        <translation>Entité pivot</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Select dictionary</source>
        <translation>Choisir le dictionnaire</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Invalid pivot entity: </source>
        <translation>Entité pivot non valide : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>dictionary</source>
        <translation>dictionnaire</translation>
    </message>
    <message>
        <source>output folder</source>
        <translation>dossier de sortie</translation>
    </message>
    <message>
        <source>pivot entity</source>
        <translation>entité pivot</translation>
    </message>
</context>
<context>
    <name>Dictionary1TreeModelExtend</name>
    <message>
        <source>The node already exists</source>
        <translation>Le nœud existe déjà</translation>
    </message>
</context>
<context>
    <name>DictionaryUtil</name>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
</context>
<context>
    <name>DicxConversionRun</name>
    <message>
        <source>Please enter the empty fields.</source>
        <translation>Veuillez remplir les champs vides.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>Convertion completed</source>
        <translation>Conversion terminée</translation>
    </message>
</context>
<context>
    <name>DicxSchemeFile</name>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>Impossible de créer le document JSON.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>Le JSON n&apos;est pas un objet.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>L&apos;objet JSON est vide.</translation>
    </message>
    <message>
        <source>The file does not correspond to a config DadAToJson</source>
        <translation>Le fichier ne correspond pas à une configuration DadAToJson</translation>
    </message>
    <message>
        <source>The file does not correspond to a config configDicXToVxdb</source>
        <translation>Le fichier ne correspond pas à une configuration configDicXToVxdb</translation>
    </message>
    <message>
        <source>Open file Convert DadAToJson</source>
        <translation>Ouvrir un fichier de conversion DadAToJson</translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation>Projet (*.json);;</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>Save Config DicxToVxdb</source>
        <translation>Enregistrer la configuration DicxToVxdb</translation>
    </message>
    <message>
        <source>Vxdb Files (*.json)</source>
        <translation>Fichiers Vxdb (*.json)</translation>
    </message>
    <message>
        <source>Error saving json file</source>
        <translation>Erreur à l&apos;enregistrement du fichier json</translation>
    </message>
    <message>
        <source>Schema saved</source>
        <translation>Schéma enregistré</translation>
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
        <translation>Étiquette</translation>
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
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
</context>
<context>
    <name>DownLoadWizard</name>
    <message>
        <source>Database Download</source>
        <translation>Téléchargement de la base de données</translation>
    </message>
</context>
<context>
    <name>DownStep1</name>
    <message>
        <source>Step 1 - Define Output Database</source>
        <translation>Étape 1 - Définir la base de données de sortie</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Trouver les fichiers de sélection</translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation>Projet (*.json);;</translation>
    </message>
    <message>
        <source>The file does not correspond to a configDownload</source>
        <translation>Le fichier ne correspond pas à une configuration configDownload</translation>
    </message>
</context>
<context>
    <name>DownStep2</name>
    <message>
        <source>Step 2 - Define Input Database Area Selection</source>
        <translation>Étape 2 - Définir la sélection des zones de la base d&apos;entrée</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Dictionnaire non valide</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Erreur lors de la validation du dictionnaire :</translation>
    </message>
</context>
<context>
    <name>DownStep3</name>
    <message>
        <source>Step 3 - Select Filters and Last selectable entity</source>
        <translation>Étape 3 - Choisir les filtres et la dernière entité sélectionnable</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Dictionnaire non valide</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Erreur lors de la validation du dictionnaire :</translation>
    </message>
    <message>
        <source>Make Entity Non Selectable</source>
        <translation>Rendre l&apos;entité non sélectionnable</translation>
    </message>
    <message>
        <source>Make Entity Selectable</source>
        <translation>Rendre l&apos;entité sélectionnable</translation>
    </message>
    <message>
        <source>Unmark to Delete</source>
        <translation>Décocher pour supprimer</translation>
    </message>
    <message>
        <source>Mark to Delete</source>
        <translation>Cocher pour supprimer</translation>
    </message>
</context>
<context>
    <name>DownStep4</name>
    <message>
        <source>Step 4 - Select Variables</source>
        <translation>Étape 4 - Choisir les variables</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Mark all to all</source>
        <translation>Tout cocher partout</translation>
    </message>
    <message>
        <source>UnMark all to all</source>
        <translation>Tout décocher partout</translation>
    </message>
</context>
<context>
    <name>DownStep5</name>
    <message>
        <source>Step 5 - Create download database</source>
        <translation>Étape 5 - Créer la base de téléchargement</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Enregistrer le json</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>Fichiers json (*.json)</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
</context>
<context>
    <name>DtoReportRunCreation</name>
    <message>
        <source>VorX Lookup Checking</source>
        <translation>Contrôle des tables de correspondance de VorX</translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation>Identification de la table de correspondance</translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation>Libellé de la table de correspondance</translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation>Fichier de la table de correspondance</translation>
    </message>
</context>
<context>
    <name>EntityAliasCheck</name>
    <message>
        <source>Entity name already exists</source>
        <translation>Le nom d&apos;entité existe déjà</translation>
    </message>
    <message>
        <source>Entity name already exists as an alias name</source>
        <translation>Le nom d&apos;entité existe déjà comme alias</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Texte non valide</translation>
    </message>
</context>
<context>
    <name>ExtendStep1</name>
    <message>
        <source>Step 1 - Select Secondar Database</source>
        <translation>Étape 1 - Choisir la base de données secondaire</translation>
    </message>
    <message>
        <source>Primary Database</source>
        <translation>Base de données principale</translation>
    </message>
    <message>
        <source>Secondary Database</source>
        <translation>Base de données secondaire</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Ouvrir le dictionnaire</translation>
    </message>
    <message>
        <source>Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)</source>
        <translation>Dictionnaire Vor7 (*.dicX);;Nouveau dictionnaire (*.vxdb)</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
</context>
<context>
    <name>ExtendStep2</name>
    <message>
        <source>Step 2 - Extend Entities</source>
        <translation>Étape 2 - Étendre les entités</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Invalid Dictionary</source>
        <translation>Dictionnaire non valide</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>Error validating Dictionary:</source>
        <translation>Erreur lors de la validation du dictionnaire :</translation>
    </message>
</context>
<context>
    <name>ExtendStep3</name>
    <message>
        <source>Step 3 - Select Variables</source>
        <translation>Étape 3 - Choisir les variables</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation>Tout décocher</translation>
    </message>
</context>
<context>
    <name>ExtendWizard</name>
    <message>
        <source>VorX Extend Tools</source>
        <translation>Outils d&apos;extension de VorX</translation>
    </message>
    <message>
        <source>In construction</source>
        <translation>En construction</translation>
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
        <source>Define the directory in which, by default, all the files will be saved and all the temporary files will be created.</source>
        <translation>Définit le dossier dans lequel, par défaut, tous les fichiers seront enregistrés et tous les fichiers temporaires seront créés.</translation>
    </message>
    <message>
        <source>Search for the Output folder</source>
        <translation>Rechercher le dossier de sortie</translation>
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
        <source>Application Language</source>
        <translation>Langue de l&apos;application</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Au démarrage</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Buttons with menus</source>
        <translation>Boutons avec menus</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Code variable</source>
        <translation>Variable de code</translation>
    </message>
    <message>
        <source>Can be select</source>
        <translation>Sélectionnable</translation>
    </message>
    <message>
        <source>Label variable</source>
        <translation>Variable de libellé</translation>
    </message>
    <message>
        <source>Weight variable</source>
        <translation>Variable de pondération</translation>
    </message>
    <message>
        <source>Is virtual</source>
        <translation>Virtuelle</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Branche</translation>
    </message>
    <message>
        <source>Parent entity is not selectable</source>
        <translation>L&apos;entité parente n&apos;est pas sélectionnable</translation>
    </message>
    <message>
        <source>Do not accept the selectable mark without having a string variable as a selection variable.</source>
        <translation>La marque sélectionnable n&apos;est acceptée qu&apos;avec une variable texte comme variable de sélection.</translation>
    </message>
</context>
<context>
    <name>GeneralVariablelTab</name>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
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
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>GuiConversionsBasis</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Input Dictionary</source>
        <translation>Dictionnaire en entrée</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Charger un schéma</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Enregistrer le schéma</translation>
    </message>
    <message>
        <source>Entities   </source>
        <translation>Entités   </translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Generate SDC</source>
        <translation>Générer le contrôle de divulgation</translation>
    </message>
    <message>
        <source>Encrypt database</source>
        <translation>Chiffrer la base de données</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entités</translation>
    </message>
</context>
<context>
    <name>HelpToolBar</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>VorAdmin version: %1</source>
        <translation>Version de VorAdmin : %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>LookupTableProperties</name>
    <message>
        <source>Lookup Properties</source>
        <translation>Propriétés de la table de correspondance</translation>
    </message>
    <message>
        <source>Input files</source>
        <translation>Fichiers d&apos;entrée</translation>
    </message>
    <message>
        <source>Use the right button to see the popup menu features</source>
        <translation>Utilisez le bouton droit pour voir le menu contextuel</translation>
    </message>
    <message>
        <source>Add a new table lookup entry</source>
        <translation>Ajouter une table de correspondance</translation>
    </message>
    <message>
        <source>Delete the File Lookup entry</source>
        <translation>Supprimer la table de correspondance</translation>
    </message>
    <message>
        <source>File Identification</source>
        <translation>Identification du fichier</translation>
    </message>
    <message>
        <source>File identifier in the system</source>
        <translation>Identifiant du fichier dans le système</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>File label for documentation purposes</source>
        <translation>Libellé du fichier pour la documentation</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Fichier de données</translation>
    </message>
    <message>
        <source>Input data file for the loading process</source>
        <translation>Fichier de données d&apos;entrée du chargement</translation>
    </message>
    <message>
        <source>Is found on disk</source>
        <translation>Présent sur le disque</translation>
    </message>
    <message>
        <source>Detects if the Source file is on the disk</source>
        <translation>Indique si le fichier source est sur le disque</translation>
    </message>
    <message>
        <source>Serch for the input data file</source>
        <translation>Chercher le fichier de données d&apos;entrée</translation>
    </message>
    <message>
        <source>Lookup Separator field</source>
        <translation>Séparateur de la table de correspondance</translation>
    </message>
    <message>
        <source>Define the existing separator character in the input file, between the key and the value</source>
        <translation>Définissez le caractère qui sépare la clé de la valeur dans le fichier d&apos;entrée</translation>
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
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the form making no changes to the loading process</source>
        <translation>Fermer la fenêtre sans modifier le chargement</translation>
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
        <source>Are you sure you want to delete table lookup [</source>
        <translation>Voulez-vous vraiment supprimer la table de correspondance [</translation>
    </message>
    <message>
        <source>] from the list</source>
        <translation>] de la liste</translation>
    </message>
    <message>
        <source>Id Change</source>
        <translation>Changement d&apos;identifiant</translation>
    </message>
    <message>
        <source>Lookup Id already exists in the list</source>
        <translation>L&apos;identifiant de la table de correspondance est déjà dans la liste</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Frequency Field</source>
        <translation>Champ de fréquence</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translation>Contrôle de cohérence</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>LookupProperties</source>
        <translation>Propriétés de la table de correspondance</translation>
    </message>
    <message>
        <source>Data File [</source>
        <translation>Le fichier de données [</translation>
    </message>
    <message>
        <source>] does not exist in lookup [</source>
        <translation>] n&apos;existe pas dans la table de correspondance [</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>  DATA BASE  </source>
        <translation>  BASE DE DONNÉES  </translation>
    </message>
    <message>
        <source>  DATASET DEFINITION  </source>
        <translation>  DÉFINITION DES DONNÉES  </translation>
    </message>
    <message>
        <source>  TOOLS  </source>
        <translation>  OUTILS  </translation>
    </message>
    <message>
        <source>  UTILITIES  </source>
        <translation>  UTILITAIRES  </translation>
    </message>
    <message>
        <source> HELP </source>
        <translation> AIDE </translation>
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
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>The DataSetProperties file does not exist?</source>
        <translation>Le fichier des propriétés du jeu de données n&apos;existe pas ?</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation>Impossible d&apos;enregistrer le fichier : </translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>The definition of the dictionary object has been changed. Save Changes?
</source>
        <translation>La définition du dictionnaire a changé. Enregistrer les modifications ?
</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Project (*.json)</source>
        <translation>Projet (*.json)</translation>
    </message>
    <message>
        <source>LookUp file: %1 does not exist. Do you want to load it?</source>
        <translation>Le fichier de correspondance %1 n&apos;existe pas. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <source>Open LookUp</source>
        <translation>Ouvrir une table de correspondance</translation>
    </message>
    <message>
        <source>File (*.txt);;File (*.dat)</source>
        <translation>Fichier (*.txt);;Fichier (*.dat)</translation>
    </message>
    <message>
        <source>Error by saving JSON file</source>
        <translation>Erreur à l&apos;enregistrement du fichier JSON</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Enregistrer le json</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>Fichiers json (*.json)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the variables?
</source>
        <translation>Voulez-vous vraiment supprimer les variables ?
</translation>
    </message>
    <message>
        <source>Want to keep the lookups?
</source>
        <translation>Voulez-vous garder les tables de correspondance ?
</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Run Creation</source>
        <translation>Lancer la création</translation>
    </message>
    <message>
        <source>Consistency</source>
        <translation>Cohérence</translation>
    </message>
    <message>
        <source>Bit Compression</source>
        <translation>Compression de bits</translation>
    </message>
    <message>
        <source>Data Organizer</source>
        <translation>Organisateur de données</translation>
    </message>
    <message>
        <source>Prepare Files</source>
        <translation>Préparer les fichiers</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Open or create a project first: the consistency check compares its dictionary with its data source and its creation settings.</source>
        <translation>Ouvrez ou créez d&apos;abord un projet : le contrôle de cohérence compare son dictionnaire à sa source de données et à ses paramètres de création.</translation>
    </message>
    <message>
        <source>Before/After</source>
        <translation>Avant/Après</translation>
    </message>
</context>
<context>
    <name>MergeWindow</name>
    <message>
        <source>Merge Database</source>
        <translation>Fusionner des bases de données</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de données</translation>
    </message>
    <message>
        <source>Databases size must be greater than 1</source>
        <translation>Il faut plus d&apos;une base de données</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Ouvrir une base de données</translation>
    </message>
    <message>
        <source>Databases must be array</source>
        <translation>Les bases de données doivent être une liste</translation>
    </message>
    <message>
        <source>Dictionary must be .vxdb</source>
        <translation>Le dictionnaire doit être .vxdb</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Merge tool</source>
        <translation>Outil de fusion</translation>
    </message>
    <message>
        <source>Merge complete</source>
        <translation>Fusion terminée</translation>
    </message>
    <message>
        <source>Add Database...</source>
        <translation>Ajouter une base de données...</translation>
    </message>
    <message>
        <source>Choose a database to add to the list</source>
        <translation>Choisir une base de données à ajouter à la liste</translation>
    </message>
    <message>
        <source>Remove Database</source>
        <translation>Retirer la base de données</translation>
    </message>
    <message>
        <source>Remove the selected database from the list</source>
        <translation>Retirer de la liste la base de données sélectionnée</translation>
    </message>
</context>
<context>
    <name>ProcessPage</name>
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
</context>
<context>
    <name>ProjectCreationCheck</name>
    <message>
        <source>The CSV data source has no header line, so its fields have no names</source>
        <translation>La source de données CSV n&apos;a pas de ligne d&apos;en-tête : ses champs n&apos;ont pas de nom</translation>
    </message>
    <message>
        <source>An entity has no name</source>
        <translation>Une entité n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>Entity name %1 is repeated</source>
        <translation>Le nom d&apos;entité %1 est répété</translation>
    </message>
    <message>
        <source>Entity %1: variable name %2 is repeated</source>
        <translation>Entité %1 : le nom de variable %2 est répété</translation>
    </message>
    <message>
        <source>Entity %1: a variable has no name</source>
        <translation>Entité %1 : une variable n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>Entity %1, variable %2: type &quot;%3&quot; is unknown</source>
        <translation>Entité %1, variable %2 : le type « %3 » est inconnu</translation>
    </message>
    <message>
        <source>Entity %1, variable %2: field length %3 is above %4</source>
        <translation>Entité %1, variable %2 : la longueur du champ %3 dépasse %4</translation>
    </message>
    <message>
        <source>Entity %1, variable %2: code &quot;%3&quot; does not fit the type %4</source>
        <translation>Entité %1, variable %2 : le code « %3 » ne convient pas au type %4</translation>
    </message>
    <message>
        <source>Entity %1 is selectable and has no code variable</source>
        <translation>L&apos;entité %1 est sélectionnable et n&apos;a pas de variable de code</translation>
    </message>
    <message>
        <source>Entity %1: code variable %2 is not a STRING</source>
        <translation>Entité %1 : la variable de code %2 n&apos;est pas STRING</translation>
    </message>
    <message>
        <source>Entity %1: code variable %2 is not one of its variables</source>
        <translation>Entité %1 : la variable de code %2 n&apos;est pas l&apos;une de ses variables</translation>
    </message>
    <message>
        <source>Entity %1: label variable %2 is not one of its variables</source>
        <translation>Entité %1 : la variable de libellé %2 n&apos;est pas l&apos;une de ses variables</translation>
    </message>
    <message>
        <source>Entity %1: weight variable %2 is not one of its variables</source>
        <translation>Entité %1 : la variable de pondération %2 n&apos;est pas l&apos;une de ses variables</translation>
    </message>
    <message>
        <source>The dictionary has no root entity</source>
        <translation>Le dictionnaire n&apos;a pas d&apos;entité racine</translation>
    </message>
    <message>
        <source>Dictionary path does not exist:
</source>
        <translation>Le chemin du dictionnaire n&apos;existe pas :
</translation>
    </message>
    <message>
        <source>The source file does not exist:
</source>
        <translation>Le fichier source n&apos;existe pas :
</translation>
    </message>
    <message>
        <source>The folder to save the source database does not exist:
</source>
        <translation>Le dossier où enregistrer la base de données source n&apos;existe pas :
</translation>
    </message>
    <message>
        <source>The lockup file does not exist:
</source>
        <translation>Le fichier de la table de correspondance n&apos;existe pas :
</translation>
    </message>
    <message>
        <source>Validation errors</source>
        <translation>Erreurs de validation</translation>
    </message>
    <message>
        <source>Successful validation</source>
        <translation>Validation réussie</translation>
    </message>
</context>
<context>
    <name>ProjectFileReader</name>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>Impossible de créer le document JSON.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>Le JSON n&apos;est pas un objet.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>L&apos;objet JSON est vide.</translation>
    </message>
    <message>
        <source>The file does not correspond to a schema</source>
        <translation>Le fichier ne correspond pas à un schéma</translation>
    </message>
    <message>
        <source>Informative blog</source>
        <translation>Blog d&apos;information</translation>
    </message>
    <message>
        <source>Wrong DataSet definition file. Do you want to select a new file?
</source>
        <translation>Fichier de définition du jeu de données incorrect. Voulez-vous choisir un autre fichier ?
</translation>
    </message>
    <message>
        <source>It is an engine dictionary. A project is the same file with the member &quot;type&quot;: &quot;scheme&quot; in its top-level object: add that member to open it as a project.</source>
        <translation>C&apos;est un dictionnaire du moteur. Un projet est le même fichier avec le membre &quot;type&quot;: &quot;scheme&quot; dans son objet principal : ajoutez ce membre pour l&apos;ouvrir comme projet.</translation>
    </message>
</context>
<context>
    <name>ProjectFileWriter</name>
    <message>
        <source>The project was saved. Creating a database from it will refuse or ignore:</source>
        <translation>Le projet a été enregistré. La création d&apos;une base de données à partir de lui refusera ou ignorera :</translation>
    </message>
</context>
<context>
    <name>QAbstractItemModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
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
        <source>The typed character string already exists</source>
        <translation>Le texte saisi existe déjà</translation>
    </message>
    <message>
        <source>The typed character string already exists as the alias of a variable</source>
        <translation>Le texte saisi existe déjà comme alias d&apos;une variable</translation>
    </message>
    <message>
        <source>The value already exists as the name/alias of a variable alias </source>
        <translation>La valeur existe déjà comme nom/alias d&apos;une variable </translation>
    </message>
    <message>
        <source>The value already exists as the name-entity/name-variable/alias</source>
        <translation>La valeur existe déjà comme nom d&apos;entité/nom de variable/alias</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Texte non valide</translation>
    </message>
    <message>
        <source>A lookup variable can only go to a selectable entity.</source>
        <translation>Une variable de correspondance ne peut aller qu&apos;à une entité sélectionnable.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entité</translation>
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
        <source>Code</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>QCloseDockWidget</name>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>Load Schema</source>
        <translation>Charger un schéma</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Erreur à l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>Invalid JSON structure</source>
        <translation>Structure JSON non valide</translation>
    </message>
    <message>
        <source>Save Schema</source>
        <translation>Enregistrer le schéma</translation>
    </message>
    <message>
        <source>Schema saved</source>
        <translation>Schéma enregistré</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist: </source>
        <translation>Le fichier n&apos;existe pas : </translation>
    </message>
    <message>
        <source>Folder doesn&apos;t exist: </source>
        <translation>Le dossier n&apos;existe pas : </translation>
    </message>
    <message>
        <source>Missing: </source>
        <translation>Manquant : </translation>
    </message>
</context>
<context>
    <name>ReportCreateBdd</name>
    <message>
        <source>VorX Create BD Report</source>
        <translation>Rapport de création de base de VorX</translation>
    </message>
    <message>
        <source>VorX Create BDD Report</source>
        <translation>Rapport de création de base de VorX</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation>Enregistrer le rapport dans un fichier</translation>
    </message>
</context>
<context>
    <name>ReportCreateBddExporter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>ReportLookup</name>
    <message>
        <source>VorX Lookup Checking</source>
        <translation>Contrôle des tables de correspondance de VorX</translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation>Identification de la table de correspondance</translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation>Libellé de la table de correspondance</translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation>Fichier de la table de correspondance</translation>
    </message>
</context>
<context>
    <name>ReportLookups</name>
    <message>
        <source>VorX Dictionary Report</source>
        <translation>Rapport de dictionnaire de VorX</translation>
    </message>
    <message>
        <source>Lookup Identification</source>
        <translation>Identification de la table de correspondance</translation>
    </message>
    <message>
        <source>Lookup Label</source>
        <translation>Libellé de la table de correspondance</translation>
    </message>
    <message>
        <source>Lookup File</source>
        <translation>Fichier de la table de correspondance</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Message d&apos;erreur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>No error messages</source>
        <translation>Aucun message d&apos;erreur</translation>
    </message>
    <message>
        <source>Lookup Report</source>
        <translation>Rapport des tables de correspondance</translation>
    </message>
    <message>
        <source>Save Report to File</source>
        <translation>Enregistrer le rapport dans un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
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
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>RunCreateDataSourcePage</name>
    <message>
        <source>Step 2.- Define Input file</source>
        <translation>Étape 2.- Définir le fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Source de données</translation>
    </message>
    <message>
        <source>Original data file</source>
        <translation>Fichier de données d&apos;origine</translation>
    </message>
    <message>
        <source>Select data file</source>
        <translation>Choisir le fichier de données</translation>
    </message>
    <message>
        <source>Project (*.dat)</source>
        <translation>Projet (*.dat)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>SPSS Files (*.sav)</source>
        <translation>Fichiers SPSS (*.sav)</translation>
    </message>
    <message>
        <source>STATA Files (*.dta)</source>
        <translation>Fichiers STATA (*.dta)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>RunCreateFinishPage</name>
    <message>
        <source>Finish- Generate Database</source>
        <translation>Fin - Générer la base de données</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Not aplicable and invalid in range</source>
        <translation>Sans objet et non valide dans la plage</translation>
    </message>
    <message>
        <source>No range in the generation</source>
        <translation>Pas de plage dans la génération</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Enregistrer le schéma</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Enregistrer le json</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>Fichiers json (*.json)</translation>
    </message>
    <message>
        <source>The database was created, but its report could not be opened: %1</source>
        <translation>La base de données a été créée, mais son rapport n&apos;a pas pu être ouvert : %1</translation>
    </message>
    <message>
        <source>The creation could not go on: %1

Check the project and the creation settings, then try again. No database was written.</source>
        <translation>La création n&apos;a pas pu continuer : %1

Vérifiez le projet et les réglages de la création, puis réessayez. Aucune base de données n&apos;a été écrite.</translation>
    </message>
    <message>
        <source>The database has no name yet: give it one on the first page.</source>
        <translation>La base de données n&apos;a pas encore de nom : donnez-lui-en un à la première page.</translation>
    </message>
    <message>
        <source>The database will be written to %1</source>
        <translation>La base de données sera écrite dans %1</translation>
    </message>
    <message>
        <source>VorX database creation - Creation report</source>
        <translation>Création de bases de données VorX - Rapport de création</translation>
    </message>
    <message>
        <source>The scheme could not be saved: %1

Check the file and its folder, then save again.</source>
        <translation>Le schéma n&apos;a pas pu être enregistré : %1

Vérifiez le fichier et son dossier, puis enregistrez de nouveau.</translation>
    </message>
</context>
<context>
    <name>RunCreateSelectVariablesPage</name>
    <message>
        <source>Step 3.- Select Entities/Variables</source>
        <translation>Étape 3.- Choisir les entités/variables</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entité</translation>
    </message>
    <message>
        <source>Selected variables</source>
        <translation>Variables choisies</translation>
    </message>
    <message>
        <source>Mark all to all</source>
        <translation>Tout cocher partout</translation>
    </message>
    <message>
        <source>UnMark all to all</source>
        <translation>Tout décocher partout</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>UnMark all</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entités</translation>
    </message>
    <message>
        <source>Code file</source>
        <translation>Fichier de codes</translation>
    </message>
    <message>
        <source>SDC</source>
        <translation>Contrôle de divulgation</translation>
    </message>
    <message>
        <source>Create compound code</source>
        <translation>Créer un code composé</translation>
    </message>
    <message>
        <source>Check data sequence</source>
        <translation>Vérifier la séquence des données</translation>
    </message>
    <message>
        <source>Break on record type</source>
        <translation>Couper par type d&apos;enregistrement</translation>
    </message>
    <message>
        <source>All checked</source>
        <translation>Tout coché</translation>
    </message>
    <message>
        <source>All unchecked</source>
        <translation>Tout décoché</translation>
    </message>
</context>
<context>
    <name>RuncreateDbParameters</name>
    <message>
        <source>Step 1 - Define database parameters</source>
        <translation>Étape 1 - Définir les paramètres de la base de données</translation>
    </message>
    <message>
        <source>Project file location</source>
        <translation>Emplacement du fichier de projet</translation>
    </message>
    <message>
        <source>Run by Scheme</source>
        <translation>Lancer par schéma</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Charger un schéma</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Please load a dictionary.</source>
        <translation>Veuillez charger un dictionnaire.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Failed to create JSON doc.</source>
        <translation>Impossible de créer le document JSON.</translation>
    </message>
    <message>
        <source>JSON is not an object.</source>
        <translation>Le JSON n&apos;est pas un objet.</translation>
    </message>
    <message>
        <source>JSON object is empty.</source>
        <translation>L&apos;objet JSON est vide.</translation>
    </message>
    <message>
        <source>The file does not correspond to a schema</source>
        <translation>Le fichier ne correspond pas à un schéma</translation>
    </message>
    <message>
        <source>Open file Run Creation</source>
        <translation>Ouvrir un fichier de création</translation>
    </message>
    <message>
        <source>Project (*.json)</source>
        <translation>Projet (*.json)</translation>
    </message>
</context>
<context>
    <name>Runcreation</name>
    <message>
        <source>Database Generation</source>
        <translation>Génération de la base de données</translation>
    </message>
    <message>
        <source>The wizard could not do this step: %1

Check the project and this page&apos;s settings, then try again.</source>
        <translation>L&apos;assistant n&apos;a pas pu effectuer cette étape : %1

Vérifiez le projet et les réglages de cette page, puis réessayez.</translation>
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
    <name>SourceFieldPropertiesFrm</name>
    <message>
        <source>Source field properties</source>
        <translation>Propriétés du champ source</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Field type</source>
        <translation>Type de champ</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Décimales</translation>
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
        <source>Source field</source>
        <translation>Champ source</translation>
    </message>
    <message>
        <source>Value labels</source>
        <translation>Libellés des valeurs</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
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
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Code value and labels for the categories (display only)</source>
        <translation>Codes et libellés des catégories (affichage seulement)</translation>
    </message>
</context>
<context>
    <name>SourceFileSetProperties</name>
    <message>
        <source>Dataset Type</source>
        <translation>Type de jeu de données</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Data File (from the DADA file)</source>
        <translation>Fichier de données (du fichier DADA)</translation>
    </message>
    <message>
        <source>SPSS Files (*.sav)</source>
        <translation>Fichiers SPSS (*.sav)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>STATA Files (*.dta)</source>
        <translation>Fichiers STATA (*.dta)</translation>
    </message>
    <message>
        <source>Dataset Dictionary File</source>
        <translation>Fichier de dictionnaire du jeu de données</translation>
    </message>
    <message>
        <source>Dictionary Files (*.dcf)</source>
        <translation>Fichiers de dictionnaire (*.dcf)</translation>
    </message>
</context>
<context>
    <name>SplitDialog</name>
    <message>
        <source>Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)</source>
        <translation>Dictionnaire Vor7 (*.dicX);;Nouveau dictionnaire (*.vxdb)</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Ouvrir le dictionnaire</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Save json</source>
        <translation>Enregistrer le json</translation>
    </message>
    <message>
        <source>json Files (*.json)</source>
        <translation>Fichiers json (*.json)</translation>
    </message>
    <message>
        <source>Error saving json file</source>
        <translation>Erreur à l&apos;enregistrement du fichier json</translation>
    </message>
    <message>
        <source>Locate Selection files</source>
        <translation>Trouver les fichiers de sélection</translation>
    </message>
    <message>
        <source>Project (*.json);;</source>
        <translation>Projet (*.json);;</translation>
    </message>
    <message>
        <source>The file does not correspond to a split</source>
        <translation>Le fichier ne correspond pas à une division</translation>
    </message>
    <message>
        <source>The file does not correspond</source>
        <translation>Le fichier ne correspond pas</translation>
    </message>
    <message>
        <source>In construction</source>
        <translation>En construction</translation>
    </message>
    <message>
        <source>Input Dictionary Filename</source>
        <translation>Fichier du dictionnaire d&apos;entrée</translation>
    </message>
    <message>
        <source>Output Folder Name</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Use sampling</source>
        <translation>Utiliser un échantillonnage</translation>
    </message>
    <message>
        <source>Use download selection</source>
        <translation>Utiliser la sélection de téléchargement</translation>
    </message>
    <message>
        <source>Sampling Scheme</source>
        <translation>Schéma d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entité</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Facteur</translation>
    </message>
    <message>
        <source>1 out oe every X</source>
        <translation>1 sur X</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Restart sampling</source>
        <translation>Recommencer l&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Keep multidiciplinary entoties</source>
        <translation>Conserver les entités multidisciplinaires</translation>
    </message>
    <message>
        <source>Download Selection</source>
        <translation>Sélection de téléchargement</translation>
    </message>
    <message>
        <source>Load Scheme</source>
        <translation>Charger un schéma</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Enregistrer le schéma</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TCSPro</name>
    <message>
        <source>Caution</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>&lt;b&gt;A decimal number was found&lt;/b&gt;</source>
        <translation>&lt;b&gt;Un nombre décimal a été trouvé&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Would you like to convert it to an integer number?</source>
        <translation>Voulez-vous le convertir en nombre entier ?</translation>
    </message>
</context>
<context>
    <name>TabDialogEntityProperties</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Properties of %1</source>
        <translation>Propriétés de %1</translation>
    </message>
    <message>
        <source>Entity definition has been modified. Save changes?
</source>
        <translation>La définition de l&apos;entité a été modifiée. Enregistrer les modifications ?
</translation>
    </message>
</context>
<context>
    <name>TabDialogVariableProperties</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Thecnical specification</source>
        <translation>Spécification technique</translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation>Source de données</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Properties of %1</source>
        <translation>Propriétés de %1</translation>
    </message>
    <message>
        <source>Variable definition has been modified. Save changes?
</source>
        <translation>La définition de la variable a été modifiée. Enregistrer les modifications ?
</translation>
    </message>
</context>
<context>
    <name>TecnicalVariableTab</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Not aplicable</source>
        <translation>Non applicable</translation>
    </message>
    <message>
        <source>Missing value</source>
        <translation>Valeur manquante</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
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
        <source>Decimals</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>TfrmDictionary</name>
    <message>
        <source>...New</source>
        <translation>...Nouveau</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Rename entity</source>
        <translation>Renommer l&apos;entité</translation>
    </message>
    <message>
        <source>Add child entity</source>
        <translation>Ajouter une entité fille</translation>
    </message>
    <message>
        <source>Insert brother entity</source>
        <translation>Insérer une entité sœur</translation>
    </message>
    <message>
        <source>Delete entity</source>
        <translation>Supprimer l&apos;entité</translation>
    </message>
    <message>
        <source>Cut branch</source>
        <translation>Couper la branche</translation>
    </message>
    <message>
        <source>Paste branch under</source>
        <translation>Coller la branche en dessous</translation>
    </message>
    <message>
        <source>Paste branch over</source>
        <translation>Coller la branche au-dessus</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Selectable entity</source>
        <translation>Entité sélectionnable</translation>
    </message>
    <message>
        <source>Check values</source>
        <translation>Vérifier les valeurs</translation>
    </message>
    <message>
        <source>Check maximum</source>
        <translation>Vérifier le maximum</translation>
    </message>
    <message>
        <source>Database information</source>
        <translation>Informations sur la base de données</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Confirmation screen</source>
        <translation>Écran de confirmation</translation>
    </message>
    <message>
        <source>Do you want to delete the variable?</source>
        <translation>Voulez-vous supprimer la variable ?</translation>
    </message>
    <message>
        <source>Rename variable</source>
        <translation>Renommer la variable</translation>
    </message>
    <message>
        <source>Delete select variables</source>
        <translation>Supprimer les variables sélectionnées</translation>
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
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Wrong type:</source>
        <translation>Type incorrect :</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
</context>
<context>
    <name>ToolsReport</name>
    <message>
        <source>The report is not written to files.</source>
        <translation>Le rapport ne s&apos;écrit pas dans des fichiers.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
</context>
<context>
    <name>ToolsToolBar</name>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Consolidate</source>
        <translation>Consolider</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Étendre</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Ouvrir le dictionnaire</translation>
    </message>
    <message>
        <source>Vor7 Dictionary (*.dicx *.dicX *.DICX);;New Dictionary (*.vxdb)</source>
        <translation>Dictionnaire Vor7 (*.dicx *.dicX *.DICX);;Nouveau dictionnaire (*.vxdb)</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
    <message>
        <source>Old BDD Vor7</source>
        <translation>Ancienne base Vor7</translation>
    </message>
    <message>
        <source>New BDD VorX</source>
        <translation>Nouvelle base VorX</translation>
    </message>
    <message>
        <source>Old dictionary</source>
        <translation>Ancien dictionnaire</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Nouveau dictionnaire</translation>
    </message>
    <message>
        <source>Old ASCII dictionary</source>
        <translation>Ancien dictionnaire ASCII</translation>
    </message>
    <message>
        <source>Data dictionary</source>
        <translation>Dictionnaire de données</translation>
    </message>
    <message>
        <source>CSPro layout</source>
        <translation>Disposition CSPro</translation>
    </message>
    <message>
        <source>Old create schema</source>
        <translation>Ancien schéma de création</translation>
    </message>
    <message>
        <source>New create schema</source>
        <translation>Nouveau schéma de création</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Generation schema</source>
        <translation>Schéma de génération</translation>
    </message>
    <message>
        <source>Old format</source>
        <translation>Ancien format</translation>
    </message>
    <message>
        <source>Old ASCII format</source>
        <translation>Ancien format ASCII</translation>
    </message>
    <message>
        <source>plain or encrypted</source>
        <translation>simple ou chiffrée</translation>
    </message>
    <message>
        <source>with the entity report</source>
        <translation>avec le rapport des entités</translation>
    </message>
</context>
<context>
    <name>ValidateExistPath</name>
    <message>
        <source>File: %1 does not exist. Do you want to load it?</source>
        <translation>Le fichier %1 n&apos;existe pas. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Path: %1 does not exist. Do you want to load it?</source>
        <translation>Le chemin %1 n&apos;existe pas. Voulez-vous le charger ?</translation>
    </message>
</context>
<context>
    <name>VariableFieldCheck</name>
    <message>
        <source>The value already exists</source>
        <translation>La valeur existe déjà</translation>
    </message>
    <message>
        <source>The value already exists as the name of a variable alias </source>
        <translation>La valeur existe déjà comme alias d&apos;une variable </translation>
    </message>
    <message>
        <source>The value already exists as the name of entity</source>
        <translation>La valeur existe déjà comme nom d&apos;entité</translation>
    </message>
    <message>
        <source>The value already exists as the alias of entity</source>
        <translation>La valeur existe déjà comme alias d&apos;entité</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Texte non valide</translation>
    </message>
    <message>
        <source>The value already exists as the group of entity</source>
        <translation>La valeur existe déjà comme groupe d&apos;entité</translation>
    </message>
</context>
<context>
    <name>VariableFilePickUp</name>
    <message>
        <source>Input data file for the loading process</source>
        <translation>Fichier de données d&apos;entrée du chargement</translation>
    </message>
    <message>
        <source>Is found on disk</source>
        <translation>Présent sur le disque</translation>
    </message>
    <message>
        <source>Serch for the input data file</source>
        <translation>Chercher le fichier de données d&apos;entrée</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Error %1 sending event</source>
        <translation>Erreur %1 à l&apos;envoi de l&apos;événement</translation>
    </message>
</context>
<context>
    <name>VariablesDock</name>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtre...</translation>
    </message>
</context>
<context>
    <name>dictionaryTreeModel</name>
    <message>
        <source>Entity name already exists as a group name</source>
        <translation>Le nom d&apos;entité existe déjà comme nom de groupe</translation>
    </message>
    <message>
        <source>Entity name already exists</source>
        <translation>Le nom d&apos;entité existe déjà</translation>
    </message>
    <message>
        <source>Entity name already exists as an alias name</source>
        <translation>Le nom d&apos;entité existe déjà comme alias</translation>
    </message>
    <message>
        <source>Invalid string</source>
        <translation>Texte non valide</translation>
    </message>
    <message>
        <source>Chain with length greater than 50</source>
        <translation>Texte de plus de 50 caractères</translation>
    </message>
</context>
</TS>
