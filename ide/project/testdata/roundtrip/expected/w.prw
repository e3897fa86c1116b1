[System]
FileEnd=1
System1=Main
System2=Libraries
[Main]
Project1=a/a.prj
Project2=b/b.prj
[Libraries]
Project1=lib/c.prj
[BATCH_BUILD]
Build1=a/a.prj,Debug Build,1
Build2=lib/c.prj,Release Build,0
[VorazorOvazeri]
History1=2004/05/06  12:34:56,first memo, with a comma
History2=2004/05/07  08:00:00,second memo
[FileEnd]
