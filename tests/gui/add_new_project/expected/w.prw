[System]
FileEnd=1
System1=G1
[G1]
Project1=a/a.prj
Project2=n/n.prj
[FileEnd]
