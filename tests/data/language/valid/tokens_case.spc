// Keywords in any letter case, comments between tokens.
define person.y as /* formula */ person.age // comment
freq person.y title "t" DeCiMaLs 0
