[System]
FileEnd=1
System1=G3 試験
[G3 試験]
Project1=old.prj
[FileEnd]
