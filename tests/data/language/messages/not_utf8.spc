// Latin-1 text: one message at 0:0 naming the detected encoding.
TABLE t TITLE "Año" FREQUENCY OF NOSUCH
