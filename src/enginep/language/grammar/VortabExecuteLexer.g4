// Tokens of the batch-script language. The shared definitions repeat those of the command
// language's lexer; the token numbers are interface, so keep the order.
lexer grammar VortabExecuteLexer;

fragment DIGITS : [0-9] ;
fragment Schar : ~["\r\n] | Simpleescapesequence ;
fragment Tchar : ~["\\\r\n{}] | Simpleescapesequence ;
fragment Simpleescapesequence : '\\' ['"?\\abfnrtv] ;

EXECUTE : E X E C U T E ;

// Carriage returns are blanks and end line comments, so CRLF text lexes like its LF copy.
WS           : [ \t\n\r]+ -> skip ;
COMMENT      : '/*' .*? '*/' -> channel(HIDDEN) ;
LINE_COMMENT : '//' ~[\r\n]* -> channel(HIDDEN) ;

LEFT_PARAMETER  : '{' ;
RIGHT_PARAMETER : '}' ;
EQUALS          : '=' ;
// The blank alternative is never taken (WS comes first); it keeps the token without a literal.
LIST_SEPARATOR  : ',' | ' ' ;

IDENTIFIER : [@A-Z_a-z] [0-9@A-Z_a-z~]* ;
STRING     : '"' Schar* '"' ;
TEXT       : '{' Tchar* '}' ;

fragment A : [Aa] ;
fragment B : [Bb] ;
fragment C : [Cc] ;
fragment D : [Dd] ;
fragment E : [Ee] ;
fragment F : [Ff] ;
fragment G : [Gg] ;
fragment H : [Hh] ;
fragment I : [Ii] ;
fragment J : [Jj] ;
fragment K : [Kk] ;
fragment L : [Ll] ;
fragment M : [Mm] ;
fragment N : [Nn] ;
fragment O : [Oo] ;
fragment P : [Pp] ;
fragment Q : [Qq] ;
fragment R : [Rr] ;
fragment S : [Ss] ;
fragment T : [Tt] ;
fragment U : [Uu] ;
fragment V : [Vv] ;
fragment W : [Ww] ;
fragment X : [Xx] ;
fragment Y : [Yy] ;
fragment Z : [Zz] ;
