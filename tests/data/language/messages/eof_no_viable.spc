// No viable alternative at the end of the input.
DEFINE PERSON.X 