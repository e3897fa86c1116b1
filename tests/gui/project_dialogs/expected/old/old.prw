[System]
System1=G3 試験
[G3 試験]
Project1=old.prj
