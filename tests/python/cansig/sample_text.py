"""A small DBC text using most statement kinds, shared by the cansig tests."""

SAMPLE_DBC = """\
VERSION "1.0"

NS_ :
    CM_
    BA_DEF_

BS_:

BU_: Engine Gateway Dash

VAL_TABLE_ GearTable 0 "P" 1 "R" 2 "N" 3 "D" ;

BO_ 100 EngineData: 8 Engine
 SG_ EngineSpeed : 24|16@1+ (0.125,0) [0|8191.875] "rpm" Gateway,Dash
 SG_ Mode M : 0|2@1+ (1,0) [0|3] "" Gateway
 SG_ Torque m1 : 8|16@1- (0.1,-1000) [-1000|1000000] "Nm" Gateway

BO_ 2147484672 ExtendedFrame: 8 Gateway
 SG_ Tiny : 0|8@0+ (0.00001,-0) [0|1] "" Dash

EV_ Temperature: 0 [-40|125] "degC" 20 7 DUMMY_NODE_VECTOR0 Engine, Dash;

CM_ "Powertrain bus";
CM_ BU_ Engine "The engine controller";
CM_ BO_ 100 "Engine data, it's 'quoted'";
CM_ SG_ 100 EngineSpeed "Crank speed";

BA_DEF_ BO_ "CycleTime" INT 0 10000;
BA_DEF_ "BusType" STRING ;
BA_DEF_ SG_ "Kind" ENUM "Raw","Scaled";
BA_DEF_REL_ BU_SG_REL_ "Timeout" FLOAT 0.5 100;
BA_DEF_DEF_ "CycleTime" 100;
BA_ "BusType" "CAN";
BA_ "CycleTime" BO_ 100 1.50;
BA_ "Kind" SG_ 100 EngineSpeed "Scaled";
BA_REL_ "Timeout" BU_SG_REL_ Dash SG_ 100 EngineSpeed 10;

VAL_ 100 Mode 0 "Off" 1 "On" ;
SIG_GROUP_ 100 Group1 1 : EngineSpeed Mode;
SIG_VALTYPE_ 100 Torque : 1;
BO_TX_BU_ 100 : Engine,Gateway;
"""
