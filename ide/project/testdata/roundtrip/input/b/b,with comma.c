/* Defines an external int that starts at zero; the round-trip test opens this file as a document
   because its path holds a comma. */
int b2;
