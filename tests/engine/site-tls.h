#pragma once

// A self-signed certificate for 127.0.0.1 (valid for a hundred years) and its key, so a
// test can serve HTTPS on the loopback address and trust exactly that server.
inline constexpr const char* loopbackCertificate =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBjzCCATagAwIBAgIUOiCYygAyeGRElzifp04IvfUBS9swCgYIKoZIzj0EAwIw\n"
    "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxMzE0NTQzNloYDzIxMjYxMTE5\n"
    "MTQ1NDM2WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
    "PQMBBwNCAAQ7Is4sZZiISYRVE3qv8+y0pNX+SgMhX8PGzrI1t6vG86lTZKRTZyla\n"
    "oLhTnu4QdrTAYlLQpJ0ptz/p4vM22iBio2QwYjAdBgNVHQ4EFgQUrpMNcnYTLWnE\n"
    "V4U6Fcnd9d+3VLYwHwYDVR0jBBgwFoAUrpMNcnYTLWnEV4U6Fcnd9d+3VLYwDwYD\n"
    "VR0RBAgwBocEfwAAATAPBgNVHRMBAf8EBTADAQH/MAoGCCqGSM49BAMCA0cAMEQC\n"
    "IBrejqL2u8J5PFU+rcYyclE8NDWaECRMg3ei5pUY8VmXAiBrRPTmEcX6BnSXmqya\n"
    "/8E2qlmaj0puNEv+UuArNkpKZw==\n"
    "-----END CERTIFICATE-----\n";

inline constexpr const char* loopbackKey =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgYG9b4wmYsZ4a3GQ/\n"
    "XpAfrKfL6TmHYWO2lpBPski1UrChRANCAAQ7Is4sZZiISYRVE3qv8+y0pNX+SgMh\n"
    "X8PGzrI1t6vG86lTZKRTZylaoLhTnu4QdrTAYlLQpJ0ptz/p4vM22iBi\n"
    "-----END PRIVATE KEY-----\n";
