[System]
FileEnd=1
System1=demo
[demo]
Project1=ws.prj
[FileEnd]
