// Batch scripts: a list of program files, each with optional braced parameters.
parser grammar VortabExecuteParser;

options { tokenVocab = VortabExecuteLexer; }

program : executable_zone ;

executable_zone : execute_item* EOF ;

execute_item : EXECUTE STRING exec_parm_list? ;

exec_parm_list : exec_parm (LIST_SEPARATOR exec_parm)* ;

exec_parm : IDENTIFIER EQUALS TEXT ;
