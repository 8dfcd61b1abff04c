// Precedence and associativity of the general expression.
DEFINE P.A AS -5^2
DEFINE P.B AS -A^2
DEFINE P.C AS NOT A = 1
DEFINE P.D AS NOT A + 1
DEFINE P.E AS A OR B AND C
DEFINE P.F AS 2^3^2
DEFINE P.G AS 7 % 3 ^ 2
DEFINE P.H AS 1 + 2 * 3 - 4 / 5
DEFINE P.I AS A < B < C
DEFINE P.J AS A = 1 OR A == 2 AND A != 3 OR A < 4 OR A > 5 OR A <= 6 OR A >= 7
DEFINE P.K AS -(A + 1) - -2.5
DEFINE P.L AS (A + B) * C
DEFINE P.M AS NOT NOT A
DEFINE P.N AS 2 * 3 ^ 2 + 2 ^ 3 * 4 % 5
DEFINE P.O AS A + 1 = B * 2 AND NOT C - 1 < 2
