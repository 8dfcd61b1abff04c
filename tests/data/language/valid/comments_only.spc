/* A program may hold nothing but comments
   and blanks. */
   // line comment

	/**/ // and more
