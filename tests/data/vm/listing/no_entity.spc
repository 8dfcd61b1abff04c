// A program that reads no entity has no loop.
RUNDEF r NOWEIGHT
