[System]
FileEnd=1
System1=制御系
[制御系]
Project1=m/モーター.prj
[VorazorOvazeri]
History1=2004/05/06  12:34:56,表示を直す
[FileEnd]
