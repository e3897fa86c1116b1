"unclosed
int ok;
'open