[System]
FileEnd=1
System1=G2
System2=G1 開発
System3=G3 試験
[G2]
Project1=c/c.prj
[G1 開発]
Project1=a/a.prj
Project2=b/b.prj
[G3 試験]
Project1=old/old.prj
[FileEnd]
