<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>ActiveGroupSave</name>
    <message>
        <source>    حدث خطأ    </source>
        <translation>    Error    </translation>
    </message>
    <message>
        <source>تعذر حفظ المجموعة المختارة في الملف «option.txt»، فلن يأخذ البرنامج بها.
</source>
        <translation>The chosen group couldn&apos;t be saved in the file &quot;option.txt&quot;, so the program won&apos;t use it.
</translation>
    </message>
</context>
</TS>
