// The command language. Rule order fixes the rule indices and the order of the listener and
// visitor operations; alternative order settles overlaps (the earlier alternative wins) and, in
// the left-recursive expression rules, the precedence levels. Keep both orders as they are.
parser grammar VortabSpcParser;

options { tokenVocab = VortabSpcLexer; }

program : rundef_clause executable_zone ;

rundef_clause
    :
    | rundef
    | rundef rundef_item*
    ;

rundef : RUNDEF | RUNDEF IDENTIFIER ;

rundef_item
    : filter_clause
    | rundef_selection
    | title_clause
    | decimals_clause
    | areabreak_clause
    | rundef_filterLabel
    | rundef_weight_clause
    | graphstyle_clause
    | mapstyle_clause
    | tablestyle_clause
    | rundef_sdc_option
    ;

rundef_filterLabel : FILTERLABEL STRING ;

rundef_selection : SELECTION STRING | SELECTION expressionS ;

rundef_weight_clause : AUTOWEIGHT | NOWEIGHT | WEIGHT (variable | numero | SDCVAR) ;

rundef_sdc_option : SDC STRING? ;

executable_zone : executable_item* EOF ;

executable_item : define_item | table_item ;

table_item : table_clause ;

table_clause : table_name table_type table_options* ;

table_name
    :
    | TABLE
    | TABLE IDENTIFIER
    | TABLE as_clause
    | TABLE IDENTIFIER as_clause
    | IDENTIFIER as_clause
    ;

table_type
    : FREQUENCY of_clause table_freq_clause
    | AREALIST of_clause table_arealist_clause
    | (AVERAGE | MAXIMUM | MEDIAN | MINIMUM | SUM) of_clause table_avg_like_clause
    | QUANTILE of_clause (variable | variable INTEGER)
    | GINI of_clause variable
    | STATS of_clause table_variable_list
    | VIEW of_clause IDENTIFIER LIST_SEPARATOR? table_variable_list
    | TABLIST of_clause table_tablelist_clause
    | TABOP of_clause expressionT
    ;

table_freq_clause : table_variable_list | table_dimension_clause ;

table_avg_like_clause : table_variable_list | table_dimension_clause ;

table_variable_list : variable (LIST_SEPARATOR variable)* ;

table_dimension_clause : variable (BY variable)* ;

table_tablelist_clause : IDENTIFIER (LIST_SEPARATOR IDENTIFIER)* ;

table_arealist_clause : IDENTIFIER LIST_SEPARATOR? variable DOUBLE? (LIST_SEPARATOR variable DOUBLE?)* ;

table_options
    : areabreak_clause
    | decimals_clause
    | filter_clause
    | graphstyle_clause
    | mapstyle_clause
    | tablestyle_clause
    | outputfile_option
    | outputgraph_option
    | tab_save_option
    | sort_option
    | title_clause
    | tally_weight_option
    | sdc_option
    ;

save_params : PARAMS LEFT_BRACKET save_params_item (LIST_SEPARATOR save_params_item)* RIGHT_BRACKET ;

save_params_item : IDENTIFIER OP_EQ_ASSIGN save_params_item_type ;

save_params_item_type : STRING | INTEGER | DOUBLE ;

tab_save_option : SAVE STRING RAW? save_params? ;

sdc_option : SDC variable? STRING? ;

outputfile_option : OUTPUTFILE outputfile_type STRING overwrite_option outputfile_mode ;

outputfile_type : | DBF | HTML | XLS | SIDRA | TXT | XML | CSV | SPSS | STATA | PDF ;

overwrite_option : | OVERWRITE | APPEND ;

outputfile_mode : | TABLE | LIST | BOTH ;

outputgraph_option : OUTPUTGRAPH outputgraph_type STRING outputgraph_format overwrite_option ;

outputgraph_type : | BMP | EMF | WMF ;

outputgraph_format : | BAR | LINE | PIE | PYRAMID ;

sort_option : SORT DESC? variable INTEGER? ;

tally_weight_option : (TALLY | WEIGHT) (variable | numero | SDCVAR) ;

define_item
    : DEFINE VARNAME as_clause define_type define_options*
    | VARNAME as_clause define_type define_options*
    ;

define_type
    : (COUNT | NUMBER) of_clause IDENTIFIER
    | (AVERAGE | MAXIMUM | MEDIAN | MINIMUM | SUM) of_clause variable
    | RECODE of_clause variable recode_clause
    | expression
    | SWITCH switch_clause
    | sample_clause
    | RATIO of_clause ratio_clause
    | FRACTION fraction_numerator_clause fraction_denominator_clause
    | INDICATOR indicator_numerator_clause indicator_denominator_clause
    ;

fraction_numerator_clause : NUMERATOR variable range_clause (LIST_SEPARATOR range_clause)* ;

fraction_denominator_clause : DENOMINATOR variable range_clause (LIST_SEPARATOR range_clause)* ;

indicator_numerator_clause : NUMERATOR expression ;

indicator_denominator_clause : DENOMINATOR expression ;

ratio_clause : variable range_clause (LIST_SEPARATOR range_clause)* ;

recode_clause : recode_item+ recode_else? ;

recode_item
    : LEFT_PAR recode_expression ASSIGN_RIGHT recoded_output RIGHT_PAR
    | LEFT_PAR recode_expression OP_EQ_ASSIGN recoded_output RIGHT_PAR
    | recode_expression ASSIGN_RIGHT recoded_output
    ;

recode_expression
    : recode_element (LIST_SEPARATOR recode_element)*
    | recode_element+
    | recode_mv_na
    ;

recode_element
    : numero
    | numero COLON_SYMBOL numero
    | numero COLON_SYMBOL HIGHEST
    | LOWEST COLON_SYMBOL numero
    | STRING
    ;

recode_mv_na : MISSING | NOTAPPL ;

recoded_output : REFALSE | RETRUE | INTEGER ;

recode_else : ELSE INTEGER | ELSE RETRUE | ELSE REFALSE ;

sample_clause
    : SAMPLE SYSTEMATIC INTEGER
    | SAMPLE RANDOM INTEGER
    | SYSTEMATIC INTEGER
    | RANDOM INTEGER
    ;

switch_clause : switch_item+ switch_else? ;

switch_item : switch_incase switch_assign ;

switch_incase : CASE expression ;

switch_assign : ASSIGN expression ;

switch_else : ELSE expression ;

define_options
    : def_alias_option
    | decimals_clause
    | def_default_option
    | def_documentation_option
    | filter_clause
    | def_group_option
    | def_like_option
    | def_missing_option
    | def_notappl_option
    | def_range_option
    | def_save_option
    | def_size_option
    | def_type_option
    | def_valuelabels_option
    | def_varlabel_option
    | def_tally_weight_option
    ;

def_alias_option : ALIAS IDENTIFIER ;

def_default_option : DEFAULT numero | DEFAULT RETRUE | DEFAULT REFALSE ;

def_documentation_option : DOCUMENTATION STRING ;

def_group_option : GROUP IDENTIFIER ;

def_like_option : LIKE variable ;

def_missing_option : MISSING numero | MISSING RETRUE | MISSING REFALSE ;

def_notappl_option : NOTAPPL numero | NOTAPPL RETRUE | NOTAPPL REFALSE ;

def_range_option : RANGE range_clause (LIST_SEPARATOR range_clause)* | RANGE range_clause+ ;

def_save_option : SAVE STRING | SAVE STRING OVERWRITE | SAVE ;

def_size_option : SIZE INTEGER ;

def_tally_weight_option : (TALLY | WEIGHT) (variable | numero) ;

def_type_option : TYPE TYPE_INTEGER | TYPE TYPE_REAL | TYPE TYPE_STRING | TYPE TYPE_BOOL ;

def_valuelabels_option : VALUELABELS def_vl_clause+ ;

def_vl_clause : INTEGER STRING | STRING STRING | REFALSE STRING | RETRUE STRING ;

def_varlabel_option : VARLABEL STRING ;

of_clause : | OF ;

as_clause : | AS | ASSIGN_SYMBOL ;

range_clause
    : LEFT_PAR numero COLON_SYMBOL numero RIGHT_PAR
    | LEFT_PAR numero COLON_SYMBOL HIGHEST RIGHT_PAR
    | LEFT_PAR LOWEST COLON_SYMBOL numero RIGHT_PAR
    | LEFT_PAR LOWEST COLON_SYMBOL HIGHEST RIGHT_PAR
    | numero COLON_SYMBOL numero
    | numero COLON_SYMBOL HIGHEST
    | LOWEST COLON_SYMBOL numero
    | LOWEST COLON_SYMBOL HIGHEST
    ;

variable : IDENTIFIER | VARNAME | SEVERAL ;

numero : OP_SUB? INTEGER | OP_SUB? DOUBLE ;

graphstyle_clause : GRAPHSTYLE STRING ;

mapstyle_clause : MAPSTYLE STRING ;

tablestyle_clause : TABLESTYLE STRING ;

decimals_clause : DECIMALS INTEGER ;

filter_clause : FILTER expression ;

areabreak_clause : AREABREAK IDENTIFIER ;

title_clause : TITLE STRING ;

// The i-th alternative gets precedence level 35 - i: unary minus 28, NOT 23, comparisons 2,
// AND and OR 1.
expression
    : numero
    | STRING
    | VARNAME
    | IDENTIFIER
    | RETRUE
    | REFALSE
    | OP_SUB expression
    | expression (OP_MOD | OP_EXP) expression
    | expression (OP_MULT | OP_DIV) expression
    | expression (OP_ADD | OP_SUB) expression
    | LEFT_PAR expression RIGHT_PAR
    | NOT expression
    | ABS LEFT_PAR expression RIGHT_PAR
    | CONCAT LEFT_PAR concat_id (LIST_SEPARATOR concat_id)+ RIGHT_PAR
    | CMPCODE LEFT_PAR IDENTIFIER RIGHT_PAR
    | LENGTH LEFT_PAR expression RIGHT_PAR
    | LN LEFT_PAR expression RIGHT_PAR
    | LOG LEFT_PAR expression RIGHT_PAR
    | LOWER LEFT_PAR expression RIGHT_PAR
    | MISSING LEFT_PAR variable RIGHT_PAR
    | NOTAPPL LEFT_PAR variable RIGHT_PAR
    | POS LEFT_PAR VARNAME LIST_SEPARATOR STRING RIGHT_PAR
    | POS LEFT_PAR IDENTIFIER LIST_SEPARATOR STRING RIGHT_PAR
    | SQRT LEFT_PAR expression RIGHT_PAR
    | STR LEFT_PAR expression RIGHT_PAR
    | SUBSTR LEFT_PAR expression LIST_SEPARATOR INTEGER (LIST_SEPARATOR INTEGER)? RIGHT_PAR
    | TRIM LEFT_PAR expression RIGHT_PAR
    | UPPER LEFT_PAR expression RIGHT_PAR
    | VAL LEFT_PAR expression RIGHT_PAR
    | variable IN LEFT_PAR expression_in_numero RIGHT_PAR
    | variable IN LEFT_PAR expression_in_string RIGHT_PAR
    | variable IN LEFT_PAR numero COLON_SYMBOL numero RIGHT_PAR
    | expression (OP_EQ_ASSIGN | OP_EQ | OP_NE | OP_LT | OP_GT | OP_LE | OP_GE) expression
    | expression (AND | OR) expression
    ;

expression_in_numero : numero (LIST_SEPARATOR numero)* ;

expression_in_string : STRING (LIST_SEPARATOR STRING)* ;

concat_id : IDENTIFIER | VARNAME ;

// Table operations: unary minus 7, OP_MULT and OP_DIV 6, OP_ADD and OP_SUB 5.
expressionT
    : numero
    | IDENTIFIER
    | OP_SUB expressionT
    | expressionT (OP_MULT | OP_DIV) expressionT
    | expressionT (OP_ADD | OP_SUB) expressionT
    | LEFT_PAR expressionT RIGHT_PAR
    | ABS LEFT_PAR expressionT RIGHT_PAR
    | TOTAL LEFT_PAR IDENTIFIER RIGHT_PAR
    | SUM LEFT_PAR IDENTIFIER RIGHT_PAR
    ;

// Selections: comparisons of names with texts joined by OR.
expressionS
    : IDENTIFIER (OP_EQ_ASSIGN | OP_EQ) STRING
    | IDENTIFIER IN LEFT_PAR expression_in_string RIGHT_PAR
    | expressionS OR expressionS
    ;
