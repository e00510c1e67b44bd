// Tables as phone sensor apps, motion detector software and spreadsheets
// export them, read by both the table tests and the column tests. Each is
// written by hand here.
#pragma once

#include <QByteArray>

// A phyphox "Location (GPS)" export: quoted headers, E numbers, a distance in
// km, and no distance in the last row.
const QByteArray PhoneGps = "\"Time (s)\",\"Speed (m/s)\",\"Distance (km)\"\n"
                            "1.134611602E0,0.000000000E0,9.977472686E-3\n"
                            "1.606718750E0,2.700000107E-1,1.553454688E-2\n"
                            "2.605468698E0,1.250000000E0,1.700000000E-2\n"
                            "3.605468698E0,1.500000000E0,NaN\n";

// A German spreadsheet: semicolons, decimal commas, CRLF, "Größe in Einheit".
const QByteArray GermanSheet = "Zeit in s;Weg in cm\r\n0;0\r\n0,5;12,5\r\n1;50\r\n1,5;112,5\r\n2;200\r\n";

// Vernier Graphical Analysis: a data-set prefix, no blank before the unit.
const QByteArray Vernier = "Data Set 1:Time(s),Data Set 1:Position(m),Data Set 1:Velocity(m/s),"
                           "Data Set 1:Acceleration(m/s\xC2\xB2)\n"
                           "0,0.24359999597072601,0.00050505905440359402,0.036660551461965986\n"
                           "0.033000000000000002,0.24359999597072601,0.0013889123996098836,0.044114253043744604\n"
                           "0.066000000000000003,0.24390000104904175,0.0037374219509086221,0.038580025775543751\n";
