#pragma once
// Puts the account screens into the engine's scene registry, where other
// screens and scripted sessions open them by class name
// ("Login_Page", "TeacherLogin", "ContactInfo_Page", "OTP_Info", "Out_Of_Date",
// "Parent_Password", "TopicLoadingScreen"). Idempotent.

void registerAccountScenes();
