/*
 * Supplies the translated prose that explains the RUNDEF form, as one long text and as a short
 * text per control. Both functions keep no state: they look their strings up through the tr of one
 * local helper at the moment of the call, so a text fetched before a change of language stays in
 * the old one until it is fetched again. The English literals double as lookup keys, and the
 * per-control texts are found by comparing a Qt object name with fixed strings.
 */
#include "rundef_help_texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Gives the free functions below a tr, which otherwise comes with QObject classes; it has no data
// and is never instantiated.
struct Texts {
  // The argument is the translation context, which is part of the lookup key. With another name
  // here, entries stored under RundefCentralWidget would no longer be found and the English text
  // would appear.
  Q_DECLARE_TR_FUNCTIONS(RundefCentralWidget)
};

}  // namespace

namespace rundefhelp {

// Builds the text afresh on each call from ten separately translated paragraphs; one without a
// translation falls back to its English source and leaves the others unaffected.
QString overview() {
  // Each entry is one key, joined from its adjacent literals before tr sees it. Changing a single
  // character, even a blank or a line feed, makes a new key to which the old translation no longer
  // applies. The empty line between paragraphs comes from the join, so an entry can be added or
  // moved without touching separators, and none is left at the end.
  return QStringList{
      Texts::tr("RUNDEF is an optional command, to establish the overall conditions and options of the program "
                "environment. If it exists, it has to be unique and be the very first command in the program (only "
                "comments can come before the RUNDEF).As the command itself is optional, all its clauses are also "
                "optional."),
      Texts::tr(
          "Name - to define a program name. An alphanumeric string, starting with a letter, no intervening blanks."),
      Texts::tr(
          "Selection - to specify the geographical selection that will be used to define the database area in which "
          "the program will be applied.\nThe default is ALL the database. In the combobox the program shows all the "
          "selection files that are registered in the Project. \nIf none of them satisfies, you can build a simple "
          "selection using the INLINE SELECTION option, or try to find a selection file using the navigator button "
          "to the right of the combobox.\nBuilding an INLINE SELECTION - After choosing this option, go to the "
          "INLINE SELECTION tab.\nEach line in the grid will be an element of the selection. It can be a single "
          "element, or composed of several elements. An element has the name of an entity, a code (and optionally "
          "as label).\n To create an element, use the entities combobox to choose the entity you want, and then "
          "drag and drop its name to the element line.\nThen, define the element code, which has to have the same "
          "number of positions as the code of the entity.\n For example, if you are defining a COUNTY in the ZERV "
          "database, you should state 5 for the first county, 6 for the second county, etc.\n If you want to "
          "select a DISTRICT, you have to specify the complete code, composed of the county code and the district "
          "code, like 503."),
      Texts::tr(
          "FILTER - to define a logical expression that will be used as a filter for the program to choose the "
          "database records for processing. If the expression result is TRUE, the record will be processed.\nThere "
          "are three ways to establish a Filter expression:\n1. Write the expression directly in the field (you can "
          "drag and drop variable names from the dictionary);\n2. Call the Expression builder using the button at "
          "the right side of the Filter field;\n3. Use one of the FILTER expressions belonging to the Project "
          "(choose the expression in the combobox below the Filter field)."),
      Texts::tr("Decimals - number of decimal places to be used by all table commands. The default is established in "
                "Preferences."),
      Texts::tr(
          "No automatic weight - to override the usage of the automatic weight established in Preferences, for all "
          "the program calculations. For databases storing sample surveys, the weighting factor can be determined "
          "for each entity, and the program uses this weight when doing the table calculations. This option forces "
          "the program to do the calculations not using the weights."),
      Texts::tr(
          "Automatic weight - to force the usage of the automatic weight, even if it was not stated established in "
          "Preferences."),
      Texts::tr("Table style file - sets the style for the presentation of all the tables in the program. It defines "
                "elements such as footnotes, the placement of totals, etc."),
      Texts::tr("Graph style file - sets the style for the presentation of all the table graphs in the program. It "
                "defines elements such as the graph type, the color scheme, two or three dimensions, etc."),
      Texts::tr("Map style file - sets the style for the presentation of all the table maps in the program. It defines "
                "elements such as legends, north arrow, coloring, line widths, etc."),
  }
      .join(QStringLiteral("\n\n"));
}

// Tests the names one by one and returns at the first match. The comparison is exact and
// case-sensitive, so leFilter and leLabelFilter cannot be confused, and as no name occurs twice
// the order of the tests does not matter. The object name is the only link to the control:
// renaming a control without changing the string here loses its help silently, since the compiler
// cannot notice.
QString forControl(const QString& objectName) {
  // The rule on the name has a counterpart in buildRundefText, which refuses the whole command for
  // a name that is not plain but accepts an empty one.
  if (objectName == "leName")
    return Texts::tr(
        "RUNDEF is an optional command, to establish the overall conditions and options of the program "
        "environment. If it exists, it has to be unique and be the very first command in the program (only "
        "comments can come before the RUNDEF).\n\nAs the command itself is optional, all its clauses are "
        "also optional.\n\nThis field is used to define a program name. An alphanumeric string, starting "
        "with a letter, no intervening blanks.");
  if (objectName == "leTitle")
    return Texts::tr(
        "The RUNDEF Title is optional and comes in a free text format.It can be useful to find a program in "
        "a crowded directory, since it is shown in the VorX Explorer.");
  // The file and the inline rows exclude each other in RundefForm: with inlineSelection set the
  // writer uses the rows, else the file, and with neither filled it writes no selection clause.
  if (objectName == "cbSelection")
    return Texts::tr(
        "SELECTION - To specify the geographical selection that will be used to define the database area in "
        "which the program will be applied.\n\nThe default is ALL the database.\nIn the combobox the program "
        "shows all the selection files that are registered in the Project. If none of them satisfies, you "
        "can build a simple selection using the INLINE SELECTION option, or try to find a selection file "
        "using the navigator button to the right of the combobox.\n\nBuilding an INLINE SELECTION - After "
        "choosing this option, go to the INLINE SELECTION tab. Each line in the grid will be an element of "
        "the selection.\nIt can be a single element, or composed of several elements. An element has the "
        "name of an entity and a code.\nTo create an element, use the entities combobox to choose the entity "
        "you want, and then drag and drop its name to the element line. Then, define the element code, which "
        "has to have the same number of positions as the code of the entity.\nFor example, if you are "
        "defining a COUNTY in the ZERV database, you should state 05 for the first county, 06 for the second "
        "county, etc.\nIf you want to select a DISTRICT, you have to specify the complete code, composed of "
        "the county code and the district code, like 0503.");
  // The expression goes into the command as typed; the writer puts it after the filter keyword
  // without quotes.
  if (objectName == "leFilter")
    return Texts::tr(
        "FILTER - to define a logical expression that will be used as a filter for the program to choose the "
        "database records for processing. If the expression result is TRUE, the record will be "
        "processed.\nThere are three ways to establish a FILTER expression:\n1. Write the expression directly "
        "in the field (you can drag and drop variable names from the dictionary);\n2. Call the Expression "
        "Builder using the button at the right side of the Filter field;\n3. Use one of the predefined FILTER "
        "expressions belonging to the Project (choose the expression in the combobox below the Filter "
        "field).");
  // The blank that ends this literal is part of the key and has to stay for a stored translation
  // to match.
  if (objectName == "cbFilter")
    return Texts::tr(
        "Here you can choose any of the filter expressions predefined in the Project.If you think you will "
        "use an expression very often, use the Main menu to show the Project and add the expression "
        "there.After doing that the expression will be available every time you need a filter. ");
  if (objectName == "leLabelFilter")
    return Texts::tr(
        "The Filter Label is optional, it is used to describe the filter expression, and to be displayed in "
        "the table outputs.");
  // An empty field leaves the decimals clause out of the command, which is when the default named
  // here matters.
  if (objectName == "leDecimals")
    return Texts::tr(
        "Number of decimal places to be used by all table commands. The default is established in "
        "Preferences.");
  // A full sentence for each kind of style lets each be translated with its own grammar, which a
  // shared pattern with the word put in would not.
  if (objectName == "leTableFileName")
    return Texts::tr("The Table style file is optional, it sets the way the tables in the program will be formatted.");
  if (objectName == "leGraphFileName")
    return Texts::tr(
        "The Graph style file is optional, it sets the way the table graphs in the program will be "
        "formatted.");
  if (objectName == "leMapFileName")
    return Texts::tr(
        "The Map style file is optional, it sets the way the table maps in the program will be formatted.");
  // The left zeros matter because the writer takes the code as typed: county 5 followed by
  // district 03 gives 503, while 53 would be a different string.
  if (objectName == "cbEntities")
    return Texts::tr(
        "This combobox is for you to choose the entity you want to use as the inline selection and drag it "
        "to the inline list.\nAfter that, enter the entity code in the list.\nDo not forget to use the "
        "entity complete code, padded with left zeros if needed.\nFor example, the complete code for the "
        "district 03 of county 5 is 503.\nYou can do that as many times as you need to build the geographic "
        "selection filter.\nYou can combine different entity levels, for example, selecting a whole county "
        "and a district of another county. ");
  // The length adds up along the hierarchy: one character for the county and two for the district
  // make three, as in 503. Blanks around the entity are trimmed by the writer, but those in the
  // code are kept.
  if (objectName == "twTable")
    return Texts::tr(
        "The INLINE selection is an optional parameter that might be used to build a very fast geographical "
        "selection in the database.\nEach element represents an area in the database. The element has an "
        "entity, a code, and optionally a label.\nThe entity definition can be done directly, writing its "
        "name in the first column of the element list, or dragging and dropping the entity name from the "
        "Entities combobox at the right side of the element list.\nThe element code is the compounded code "
        "of the element entity, that is, the full code of the element, a combination of the entity code plus "
        "the codes of the elements of the mother entities.\nThe entity code itself does not identify "
        "uniquely the area, unless the entity is the first in the database hierarchy.\nThe code has to have "
        "the exact number of characters of the compounded code.\nFor example, the compounded code for the "
        "DISTRICT entity has 3 characters (1 for the mother entity, which is the COUNTY, and 2 for the "
        "district itself). ");
  // A null string, for which isEmpty is true; an unknown or empty object name is an ordinary case
  // here.
  return QString();
}

}  // namespace rundefhelp
