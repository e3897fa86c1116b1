[System]
FileEnd=1
System1=G1
[G1]
