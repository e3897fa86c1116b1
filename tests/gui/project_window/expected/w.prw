[System]
FileEnd=1
System1=G1
System2=G2
[G1]
Project1=a/a.prj
Project2=b/b.prj
Project3=d/d.prj
[G2]
Project1=c/c.prj
[VorazorOvazeri]
History1=2026/01/01  00:00:00,試験用のメモ: 次の版で直す
[FileEnd]
