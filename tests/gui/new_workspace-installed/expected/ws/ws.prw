[System]
System1=demo
[demo]
Project1=ws.prj
